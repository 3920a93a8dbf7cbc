/*
 * Reads the build's settings by name, giving the two addresses a folder of the content to fall
 * back on.
 */
#include "shell/app/Settings.h"

#include "engine/core/Run.h"
#include "engine/net/Url.h"

using namespace engine;

namespace Settings {
namespace {

// An empty setting yields the folder's URL. A slash is added only where it lacks one, so callers
// can append a file name directly.
std::string BaseAddress(const char* setting, const char* contentFolder) {
    std::string address = Setting(setting);
    if (address.empty()) address = Url::FromPath(Paths::Content() + contentFolder);
    return address.ends_with('/') ? address : address + '/';
}

}  // namespace

std::string ServiceUrl() { return BaseAddress("PELZORA_SERVICE_URL", "/Service"); }
std::string WebUrl() { return BaseAddress("PELZORA_WEB_URL", "/Web"); }
std::string SignKey() { return Setting("PELZORA_SIGN_KEY"); }
std::string ClientId() { return Setting("PELZORA_CLIENT_ID"); }
std::string AdAppId() { return Setting("PELZORA_AD_APP_ID"); }
std::string AdAppName() { return Setting("PELZORA_AD_APP_NAME"); }

}  // namespace Settings
