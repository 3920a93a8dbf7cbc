#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / 60;

inline int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds * 60 - 0.001)); }

// What a run stands on. The defaults are those of a test.
struct RunOptions {
    std::string dataFolder;
    // Empty for the content that was built beside the program.
    std::string contentFolder;
    Vec2 screenSize{750, 1334};
    // No window, no sound card, and background work done at fixed moments so that a run can be replayed.
    bool headless = true;
    // Where a clock that moves only with the frames starts; none for the device's own clock.
    std::optional<int64_t> virtualClockMs = 1'778'160'600'000;  // 2026-05-07 13:30 UTC
    std::optional<uint32_t> seed = 1;
    // Whether a headless run acts as a device that has a web browser.
    bool browser = true;
};

// One run of the program, from start to quit. Only one exists at a time.
class Run {
public:
    explicit Run(RunOptions options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Runs one frame.
    void Step(float seconds);

    static const RunOptions& Options();
    static bool IsHeadless() { return Options().headless; }

    // What the program ends with once the player closes it: 0, unless the run met something that it could
    // not get past and could only show.
    static void SetExitCode(int code);
    static int ExitCode();

    // Has the host end this run after its frame and start a new one, once it has moved these entries of the
    // data folder into `keptFolder` (made for them, and never inside it).
    static void StartAnew(std::string keptFolder, std::vector<std::string> entries);
    static bool AnewAsked();
    // What was asked for, once, or none.
    struct Anew {
        std::string keptFolder;
        std::vector<std::string> entries;
    };
    static std::optional<Anew> TakeAnew();
};

namespace Paths {
// The read-only content and the player's saves. Neither ends in a slash.
inline const std::string& Content() { return Run::Options().contentFolder; }
inline const std::string& Data() { return Run::Options().dataFolder; }
std::string BuiltContent();
// Moves those of the entries that are there, by name, from the data folder into the kept folder.
void MoveAside(const std::string& dataFolder, const Run::Anew& anew);
}  // namespace Paths

// A setting from the environment; empty when it is unset.
std::string Setting(const char* name);

}  // namespace engine
