#include "engine/platform/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"
#include "engine/net/Url.h"

namespace engine::Browser {
namespace {

// Starts the desktop's opener and collects it when it ends, which may be long after the page has opened.
class Launcher : public Service {
public:
    void Launch(std::string url, Action unshown) {
        // The address is one argument of the program, so no shell ever reads it.
        char program[] = "xdg-open";
        char* arguments[] = {program, url.data(), nullptr};
        // The opener lists every browser that it looked for and did not find, and a browser chatters on the
        // console too; the game says in one line of its own when the page could not be opened.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (const int error = posix_spawnp(&child, program, &quiet, nullptr, arguments, environ)) {
            Log::Error("cannot open {}: {}: {}", url, program, std::strerror(error));
            if (unshown) unshown();
        } else {
            children.push_back({child, std::move(url), std::move(unshown)});
        }
        posix_spawn_file_actions_destroy(&quiet);
    }

    void EndFrame() override {
        std::vector<Action> unshown;
        std::erase_if(children, [&unshown](Child& child) {
            int status = 0;
            if (waitpid(child.pid, &status, WNOHANG) == 0) return false;
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
                Log::Warning("cannot open {}: no browser would show it (the opener ended with {})", child.url,
                             WEXITSTATUS(status));
                if (child.unshown) unshown.push_back(std::move(child.unshown));
            }
            return true;
        });
        // Only once the list is settled, since an action may open another page.
        for (const Action& action : unshown) Log::Guard(action);
    }

    std::vector<std::string> opened;

private:
    struct Child {
        pid_t pid;
        std::string url;
        Action unshown;
    };
    std::vector<Child> children;
};

}  // namespace

void Open(const std::string& url, Action unshown) {
    if (!Url::IsWeb(url) && !url.starts_with("file://")) return Log::Error("{} is not a page's address", url);
    auto& launcher = Registry::Get<Launcher>();
    launcher.opened.push_back(url);
    if (!Run::IsHeadless()) return launcher.Launch(url, std::move(unshown));
    if (!Run::Options().browser && unshown) unshown();
}

const std::vector<std::string>& Opened() { return Registry::Get<Launcher>().opened; }

}  // namespace engine::Browser
