/*
 * Owns the engine's run and can start it again with the same options and folder.
 */
#include "support/engine/TestRun.h"

#include "engine/core/Clock.h"

TestRun::TestRun(engine::RunOptions runOptions) : options(std::move(runOptions)) {
    if (options.dataFolder.empty()) options.dataFolder = save.Path();
    run.emplace(options);
}

void TestRun::Frames(int count) {
    while (count-- > 0) run->Step(engine::kFrameSeconds);
}

void TestRun::Wait(float seconds) { Frames(engine::FramesIn(seconds)); }

void TestRun::Restart(double secondsLater) {
    // Read while the old run still stands, so that the new clock goes on from the old one's time.
    options.virtualClockMs = engine::Clock::NowMs() + static_cast<int64_t>(secondsLater * 1000);
    run.reset();
    run.emplace(options);
}
