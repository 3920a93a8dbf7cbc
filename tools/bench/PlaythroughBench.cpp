#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "support/engine/TestRun.h"
#include "support/game/bot/Bot.h"

namespace {

constexpr double kMedianBudgetMs = 0.5, kRareBudgetMs = 4;
constexpr double kMemoryBudgetMib = 120;
// A day's peak depends a little on which pictures it shows.
constexpr double kGrowthSlackMib = 6;
constexpr double kLeastSpeed = 200;
// Every screen is met many times, so this is often enough for its textures to be made.
constexpr int kFramesPerDrawing = 200;

// Unlike the wall's, this clock does not run while other programs have the processor.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The number that follows the label in one of the kernel's files about this process.
double ProcessFigure(const char* file, std::string_view label) {
    std::ifstream words(fmt::format("/proc/self/{}", file));
    double figure = 0;
    for (std::string word; words >> word;) {
        if (word == label && words >> figure) return figure;
    }
    engine::Fail("/proc/self/{} has no {}", file, label);
}

double ResidentMib() { return ProcessFigure("status", "VmRSS:") / 1024; }

// The game writes to nothing but its save.
double WritesSoFar() { return ProcessFigure("io", "syscw:"); }

double Percentile(std::vector<float>& values, double share) {
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

void PlayToTheEnd(
    Driver& game, const engine::Action& afterVisit = [] {}) {
    Bot bot(game);
    for (int day = 1; day <= Bot::kMostDays; ++day) {
        bot.PlayVisit();
        afterVisit();
        if (Bot::HasFinished()) return;
        bot.Sleep();
    }
    engine::Fail("the main line was not finished");
}

// Every frame of the whole main line with its draw list. Those that save are counted apart.
void PlaythroughFrames(benchmark::State& state) {
    Driver game;
    engine::DrawList list;
    std::vector<float> plainMs, savingMs;
    double writes = WritesSoFar();
    game.aroundFrame = [&](const engine::Action& step) {
        const double start = ThreadMs();
        step();
        engine::Painter::PaintScene(list, engine::Screen::Size());
        const auto took = static_cast<float>(ThreadMs() - start);
        const double before = std::exchange(writes, WritesSoFar());
        (writes == before ? plainMs : savingMs).push_back(took);
    };
    for (auto _ : state) PlayToTheEnd(game);

    const double median = Percentile(plainMs, 0.5), rare = Percentile(plainMs, 0.999);
    state.counters["frames"] = static_cast<double>(plainMs.size());
    state.counters["median_ms"] = median;
    state.counters["p99.9_ms"] = rare;
    state.counters["worst_ms"] = Percentile(plainMs, 1);
    state.counters["saving_frames"] = static_cast<double>(savingMs.size());
    state.counters["saving_median_ms"] = Percentile(savingMs, 0.5);
    if (median > kMedianBudgetMs || rare > kRareBudgetMs) state.SetLabel("OVER BUDGET");
}
BENCHMARK(PlaythroughFrames)->Iterations(1)->Unit(benchmark::kSecond);

// How many seconds of play pass in one of the processor's, with nothing drawn.
void PlaythroughSpeed(benchmark::State& state) {
    Driver game;
    double playedMs = 0;
    game.aroundFrame = [&](const engine::Action& step) {
        step();
        playedMs += engine::kFrameSeconds * 1e3;
    };
    const double start = ThreadMs();
    for (auto _ : state) PlayToTheEnd(game);
    const double speed = playedMs / (ThreadMs() - start);
    state.counters["played_minutes"] = playedMs / 60e3;
    state.counters["times_real_time"] = speed;
    if (speed < kLeastSpeed) state.SetLabel("OVER BUDGET");
}
BENCHMARK(PlaythroughSpeed)->Iterations(1)->Unit(benchmark::kSecond);

// Resident memory with the real renderer, above that of the window before the game starts in it. Run it
// alone: it would otherwise make do with memory that earlier benchmarks left to the process.
void PlaythroughMemory(benchmark::State& state) {
    engine::Window window({.size = engine::RunOptions().screenSize, .offscreen = true});
    {
        const TestRun empty;
        window.Capture();
    }
    const double bare = ResidentMib();
    Driver game;
    std::vector<double> dailyPeaks;
    double peak = 0;
    int frame = 0;
    game.aroundFrame = [&](const engine::Action& step) {
        step();
        if (++frame % kFramesPerDrawing != 0) return;
        // An offscreen driver draws nothing, and piles up the commands, until the picture is asked for.
        window.Capture();
        peak = std::max(peak, ResidentMib() - bare);
    };
    const auto noteDay = [&] {
        state.counters[fmt::format("day{}_mib", dailyPeaks.size() + 1)] = peak;
        dailyPeaks.push_back(std::exchange(peak, 0));
    };
    for (auto _ : state) PlayToTheEnd(game, noteDay);

    state.counters["bare_window_mib"] = bare;
    const double highest = std::ranges::max(dailyPeaks);
    if (highest > kMemoryBudgetMib || highest > dailyPeaks.front() + kGrowthSlackMib)
        state.SetLabel("OVER BUDGET");
}
BENCHMARK(PlaythroughMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
