#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"
#include "engine/net/Url.h"

namespace engine::Browser {
namespace {

// Starts the desktop's opener and collects it when it ends, which may be long after the page has opened.
class Launcher : public Service {
public:
    void Launch(std::string url) {
        // The address is one argument of the program, so no shell ever reads it.
        char program[] = "xdg-open";
        char* arguments[] = {program, url.data(), nullptr};
        pid_t child = 0;
        if (const int error = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ)) {
            Log::Error("cannot open {}: {}: {}", url, program, std::strerror(error));
        } else {
            children.push_back(child);
        }
    }

    void EndFrame() override {
        std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    }

    std::vector<std::string> opened;

private:
    std::vector<pid_t> children;
};

}  // namespace

void Open(const std::string& url) {
    if (!Url::IsWeb(url) && !url.starts_with("file://")) return Log::Error("{} is not a page's address", url);
    auto& launcher = Registry::Get<Launcher>();
    launcher.opened.push_back(url);
    if (!Run::IsHeadless()) launcher.Launch(url);
}

const std::vector<std::string>& Opened() { return Registry::Get<Launcher>().opened; }

}  // namespace engine::Browser
