#include "engine/core/Run.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {

struct ExitStatus {
    int code = 0;
};

}  // namespace

Run::Run(RunOptions options) {
    if (options.contentFolder.empty()) options.contentFolder = Paths::BuiltContent();
    Registry::Get<RunOptions>() = std::move(options);
    Registry::Get<Clock>();
}

Run::~Run() {
    Registry::CallServices(&Service::Quit);
    Registry::Clear();
}

void Run::Step(float seconds) {
    Registry::Get<Clock>().Advance(seconds);
    Registry::CallServices(&Service::BeginFrame);
    Registry::CallServices(&Service::Update);
    Registry::CallServices(&Service::EndFrame);
}

const RunOptions& Run::Options() { return Registry::Get<RunOptions>(); }

void Run::SetExitCode(int code) { Registry::Get<ExitStatus>().code = code; }

int Run::ExitCode() { return Registry::Get<ExitStatus>().code; }

std::string Paths::BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace engine
