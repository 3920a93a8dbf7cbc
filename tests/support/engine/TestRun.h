#pragma once

#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Run.h"

// A run of the engine for a test: no display, a virtual clock, the shipped content and a save folder of its
// own.
class TestRun {
public:
    explicit TestRun(engine::RunOptions options = {});

    void Frames(int count = 1);
    void Wait(float seconds);
    // One frame that lasts this long.
    void Step(float seconds) { run->Step(seconds); }
    // Ends the run, lets the time pass, and starts another on the same save.
    void Restart(double secondsLater = 0);

private:
    engine::TempFolder save;
    engine::RunOptions options;
    std::optional<engine::Run> run;
};
