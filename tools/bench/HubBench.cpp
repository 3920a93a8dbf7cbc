/*
 * Times the hub's screens in the running game: frames at rest on the home screen, frames while the
 * map is dragged, and the opening of single screens. One more benchmark draws nothing and measures
 * how fast game time passes. Those written out here bring the game to the home screen before their
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"
#include "engine/ui/Input.h"
#include "hub/home/UIHome.h"
#include "hub/mainline/UIMainLine.h"
#include "hub/profile/UIAvataEdit.h"
#include "hub/profile/UIPlayerInfo.h"
#include "hub/stress/UIStress.h"
#include "hub/weight/UIWeight.h"
#include "hub/world/UIWorld.h"
#include "playtest/driver/Script.h"

namespace {

void HomeFrame(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    engine::DrawList list;
    for (auto _ : state) FrameAndDrawList(game, list);
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

// Seconds of the game that playtest, which draws nothing, gets through in one real second.
void PlaytestSpeed(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    for (auto _ : state) game.Wait(1);
    // Each iteration plays one game second, so the iteration count is also the seconds played.
    // kIsRate divides it by the measured time, which is real time because of UseRealTime below.
    state.counters["game_seconds"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(PlaytestSpeed)->Unit(benchmark::kMillisecond)->UseRealTime();

void MapDragFrame(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    Script script(game);
    for (const char* line :
         {"finish 15", "wait 1", "tap UINewPlace", "tap UINewPlace", "tap UIHome/BtnOut", "wait 4"})
        script.Execute(line);
    const Vec2 middle = engine::Screen::Size() / 2;
    // The finger goes down once and is not lifted, so each move in the loop continues the same
    // drag.
    game.Press(middle);
    engine::DrawList list;
    float turn = 0;
    for (auto _ : state) {
        turn += 0.05f;
        // The finger circles the middle at a radius of 300, about 300 * 0.05 = 15 units further
        // each frame, so no measured frame finds it at rest.
        engine::Input::Post(
            {engine::InputEvent::Kind::Move, middle + Vec2{std::cos(turn), std::sin(turn)} * 300});
        FrameAndDrawList(game, list);
    }
}
BENCHMARK(MapDragFrame)->Unit(benchmark::kMillisecond);

// With a fixed count the library does not repeat the opening until its own minimum time is filled.
BENCHMARK(OpenScreen<UIHome>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIWorld>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIMainLine>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIWeight>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIStress>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIAvataEdit>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIPlayerInfo>)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
