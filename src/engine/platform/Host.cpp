#include "engine/platform/Host.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/anim/Decorations.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrame = 0.25f;
// While nothing but decorations moves, frames this often are enough between their steps, as a touch or a key
// wakes the loop at once: a timer that starts a motion then starts it a little late, and the motion goes on
// at the full rate.
constexpr int kFramesAtRest = 20;
// Once decorations have slowed down, the picture keeps this long to them alone before the loop slows down
// too.
constexpr std::chrono::milliseconds kStillBeforeRest{500};

// One window and the run in it, from start to quit.
int RunWindowOnce(const HostOptions& options, const Action& start);

}  // namespace

int RunInWindow(HostOptions options, const Action& start) {
    // SDL turns this into an orderly quit, but only if it was not inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    // The sound library would also print its own error when there is no sound device; the game's line says
    // it already. This is set before any thread starts, and a value that the player set is kept.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    const FolderClaim claim(options.dataFolder, options.contentFolder);
    for (;;) {
        const int exitCode = RunWindowOnce(options, start);
        const std::optional<Run::Anew> anew = Run::TakeAnew();
        if (!anew) return exitCode;
        // Once the run has closed its files, and before the next one opens them.
        Paths::MoveAside(options.dataFolder, *anew);
    }
}

namespace {

int RunWindowOnce(const HostOptions& options, const Action& start) {
    std::optional<Run> run(RunOptions{.dataFolder = options.dataFolder,
                                      .contentFolder = options.contentFolder,
                                      .screenSize = {},
                                      .headless = false,
                                      .virtualClockMs = std::nullopt,
                                      .seed = std::nullopt});
    // The window loads the graphics driver on a thread of its own, and a thread made meanwhile would wait.
    Jobs::Start();
    // The first frame asks for what the title shows, which then loads while the window is being made.
    const auto begin = [&](Vec2 pixelSize) {
        Registry::Get<RunOptions>().screenSize = pixelSize;
        start();
        run->Step(0);
    };
    Window window({options.title, options.contentFolder + "/icon.png", options.canvas, options.size}, begin);
    // A display with more pixels than points is drawn on in pixels.
    Registry::Get<RunOptions>().screenSize = window.PixelSize();

    const std::unique_ptr<FILE, decltype(&std::fclose)> frameLog(
        options.frameLog.empty() ? nullptr : std::fopen(options.frameLog.c_str(), "w"), std::fclose);
    if (!options.frameLog.empty() && !frameLog)
        Fail("{} cannot be written: {}", options.frameLog, std::strerror(errno));

    using Steady = std::chrono::steady_clock;
    bool shown = false;
    Steady::time_point stirred = Steady::now();
    // When decorations last stepped at rest, in processor time, and whether that changed the picture.
    std::optional<std::clock_t> restStepped;
    bool stepShowed = false;
    for (Steady::time_point last = stirred, due = last; window.Poll() && !Run::AnewAsked();) {
        const Steady::time_point now = Steady::now();
        run->Step(std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame));
        last = now;
        bool drawn = false;
        std::vector<std::string> appeared;
        Log::Guard([&] {
            drawn = window.Draw();
            if (drawn) appeared = Screen::TakeAppeared();
            // A step costs all that the process has done since the last: the renderer's threads may draw it
            // after Draw returns, the loop turns in between are there for the steps, and a step that changes
            // nothing on show costs only those.
            if (Decorations::Lively()) {
                restStepped.reset();
            } else if (Decorations::DeltaTime() > 0) {
                const std::clock_t now = std::clock();
                if (restStepped)
                    Decorations::StepCost(static_cast<double>(now - *restStepped) / CLOCKS_PER_SEC);
                restStepped = now;
                stepShowed = drawn;
            }
            // Said once, so that the time to the first picture can be measured from outside.
            if (drawn && !shown && window.ShowsSomething()) {
                shown = true;
                Screen::FirstPictureShown();
                Log::Info("the first picture is shown");
            }
        });
        if (frameLog) {
            const std::chrono::duration<double, std::milli> began = now.time_since_epoch();
            fmt::print(frameLog.get(), "{:.3f} {:d}\n", began.count(), drawn);
            // What first appeared in this frame, at the moment it was handed to the display.
            const std::chrono::duration<double, std::milli> presented = Steady::now().time_since_epoch();
            for (const std::string& what : appeared)
                fmt::print(frameLog.get(), "{:.3f} shows {}\n", presented.count(), what);
            std::fflush(frameLog.get());
        }

        // A change in a frame in which decorations did not move was something else.
        if (Decorations::Lively() || (drawn && Decorations::DeltaTime() == 0)) stirred = now;
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate(),
                       Steady::now());
        if (Steady::now() - stirred > kStillBeforeRest) {
            // Not before the next frame, nor before decorations are due to step, which may be every frame;
            // but steps that change nothing on show, as on a screen without decorations, need not be on time.
            const auto step =
                std::chrono::duration<double>(stepShowed ? Decorations::NextStepIn() : 1.0 / kFramesAtRest);
            due = std::min(std::max(due, Steady::now() + std::chrono::duration_cast<Steady::duration>(step)),
                           Steady::now() + Steady::duration(std::chrono::seconds(1)) / kFramesAtRest);
            window.WaitForInput(std::chrono::duration<double>(due - Steady::now()).count());
        } else {
            std::this_thread::sleep_until(due);
        }
    }
    const int exitCode = Run::ExitCode();
    run.reset();
    return exitCode;
}

}  // namespace

FolderClaim::FolderClaim(std::string& dataFolder, std::string& contentFolder) {
    std::error_code error;
    if (contentFolder.empty()) contentFolder = Paths::BuiltContent();
    if (!fs::is_directory(contentFolder + "/resources", error))
        Fail("there is no content in the folder {}", contentFolder);
    contentFolder = fs::canonical(contentFolder);

    if (dataFolder.empty()) Fail("there is no home folder to keep the saves in: name one with --data");
    fs::create_directories(dataFolder, error);
    if (error) Fail("the data folder {} cannot be written: {}", dataFolder, error.message());
    const bool writable = access(dataFolder.c_str(), W_OK) == 0;
    lockFile = writable ? open((dataFolder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (lockFile < 0) Fail("the data folder {} cannot be written: {}", dataFolder, std::strerror(errno));
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        close(lockFile);
        Fail("another copy is already using the data folder {}", dataFolder);
    }
    dataFolder = fs::canonical(dataFolder);
}

FolderClaim::~FolderClaim() { close(lockFile); }

std::string DefaultDataFolder(const std::string& program) {
    const std::string chosen = Setting("XDG_DATA_HOME");
    if (chosen.starts_with('/')) return chosen + "/" + program;
    std::string home = Setting("HOME");
    // Without HOME the account still has its home folder, while a folder at the root would be nobody's.
    if (!home.starts_with('/')) {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir ? user->pw_dir : "";
    }
    return home.starts_with('/') ? home + "/.local/share/" + program : "";
}

Vec2 ParseSize(const std::string& text, int longest) {
    const std::vector<std::string> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 120 || std::max(width, height) > longest) {
        Fail("\"{}\" is not a size such as 540x960", text);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
