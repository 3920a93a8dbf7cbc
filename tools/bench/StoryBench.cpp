#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "data/rules/ServerHelp.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "support/game/TestStory.h"

namespace Log = engine::Log;

namespace {

constexpr double kFrameBudgetMs = 8;
// The save and the glyph atlas may still grow a little. A single picture left behind is far more.
constexpr double kSlackKb = 64;

// A step's pictures, sounds and motions arrive in the frames just after the one that builds it.
constexpr int kFramesOfAChange = 3;

// The slowest frame, draw list included, of any change of step in the stories, and of all their frames. Those
// in which a model is first loaded do not count. One in which a choice pays its rewards waits for the disk
// several times, and has a figure of its own.
void StoryStepChange(benchmark::State& state) {
    TestStory game;
    Log::Capture log;
    engine::DrawList list;
    engine::Painter::PaintScene(list, engine::Screen::Size());
    double worstChangeMs = 0, worstMs = 0, worstPayingMs = 0;
    int changeFramesLeft = 0;
    game.aroundFrame = [&](const engine::Action& step) {
        log.Clear();
        const std::string choicesBefore = ServerHelp::GetStoryOption(ServerHelp::CurrentPlayerId()).record;
        const auto start = std::chrono::steady_clock::now();
        step();
        engine::Painter::PaintScene(list, engine::Screen::Size());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;

        if (log.Has(Log::Level::Info, "parentIdenty")) changeFramesLeft = kFramesOfAChange;
        const bool isChange = changeFramesLeft-- > 0;
        if (log.Has(Log::Level::Info, "AddLive2dModel")) return;
        if (ServerHelp::GetStoryOption(ServerHelp::CurrentPlayerId()).record != choicesBefore) {
            worstPayingMs = std::max(worstPayingMs, took.count());
            return;
        }
        worstMs = std::max(worstMs, took.count());
        if (isChange) worstChangeMs = std::max(worstChangeMs, took.count());
    };
    for (auto _ : state) {
        for (const std::string& name : TestStory::Shipped()) game.PlayThrough(name);
    }
    state.counters["worst_change_ms"] = worstChangeMs;
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["worst_paying_choice_ms"] = worstPayingMs;
    if (worstChangeMs > kFrameBudgetMs) state.SetLabel("OVER BUDGET");
}
BENCHMARK(StoryStepChange)->Iterations(1)->Unit(benchmark::kMillisecond);

// How much more memory is held after the twentieth story than after the second.
void StoryMemory(benchmark::State& state) {
    const auto heldKb = [] {
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
    };
    TestStory game;
    double afterSecond = 0;
    for (auto _ : state) {
        for (int played = 1; played <= 20; ++played) {
            game.PlayThrough("story_15");
            game.Wait(1);
            if (played == 2) afterSecond = heldKb();
        }
    }
    const double growthKb = heldKb() - afterSecond;
    state.counters["growth_kb"] = growthKb;
    if (growthKb > kSlackKb) state.SetLabel("OVER BUDGET");
}
BENCHMARK(StoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
