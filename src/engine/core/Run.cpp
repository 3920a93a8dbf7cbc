/*
 * Starts, steps and ends a run, whose state lives in the registry. Step moves the clock first and
 * then takes the services through the three stages of a frame, each stage finishing before the
 * next begins. The destructor has the services quit before anything is destroyed. A request for a
 * new run is kept in a static of its own, so the host can still take it after that.
 */
#include "engine/core/Run.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {

struct ExitStatus {
    int code = 0;
};

// Outside the run's registry, which its end clears before the host asks.
std::optional<Run::Anew>& AskedAnew() {
    static std::optional<Run::Anew> asked;
    return asked;
}

}  // namespace

Run::Run(RunOptions options) {
    if (options.contentFolder.empty()) options.contentFolder = Paths::BuiltContent();
    // Stored before the clock is made, so that Clear, which goes from the newest back, destroys
    // the clock first.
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

void Run::StartAnew(std::string keptFolder, std::vector<std::string> entries) {
    AskedAnew() = Anew{std::move(keptFolder), std::move(entries)};
}

bool Run::AnewAsked() { return AskedAnew().has_value(); }

std::optional<Run::Anew> Run::TakeAnew() { return std::exchange(AskedAnew(), std::nullopt); }

void Paths::MoveAside(const std::string& dataFolder, const Run::Anew& anew) {
    namespace fs = std::filesystem;
    fs::create_directories(anew.keptFolder);
    for (const std::string& entry : anew.entries) {
        const fs::path from = fs::path(dataFolder) / entry;
        // Looks at the link itself, so that a symbolic link whose target is gone is moved too.
        if (!fs::exists(fs::symlink_status(from))) continue;
        const fs::path to = fs::path(anew.keptFolder) / entry;
        // An entry may be a path such as "a/b", which needs the folder "a" in place first. The
        // rename does not copy, so both folders must be on one file system.
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
    }
}

std::string Paths::BuiltContent() {
    // From /opt/game/bin/app this goes up two levels and gives /opt/game/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace engine
