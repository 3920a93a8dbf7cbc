#include <benchmark/benchmark.h>

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "hub/home/UIHome.h"
#include "hub/mainline/UIMainLine.h"
#include "hub/world/UIWorld.h"
#include "playtest/driver/Script.h"
#include "support/game/EnterHome.h"

namespace {

// Everything that a frame costs short of rasterising.
void Frame(Driver& game, engine::DrawList& list) {
    game.Frames();
    engine::Painter::PaintScene(list, engine::Screen::Size());
}

void HomeFrame(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    engine::DrawList list;
    for (auto _ : state) Frame(game, list);
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

void MapDragFrame(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    Script script(game);
    for (const char* line : {"finish 15", "tap UINewPlace", "tap UIHome/BtnOut", "wait 4"})
        script.Execute(line);
    const Vec2 middle = engine::Screen::Size() / 2;
    game.Press(middle);
    engine::DrawList list;
    float turn = 0;
    for (auto _ : state) {
        turn += 0.05f;
        engine::Input::Post(
            {engine::InputEvent::Kind::Move, middle + Vec2{std::cos(turn), std::sin(turn)} * 300});
        Frame(game, list);
    }
}
BENCHMARK(MapDragFrame)->Unit(benchmark::kMillisecond);

// From the call to the first drawn frame, with the bundle loaded and the screen made anew.
template <class Screen>
void OpenScreen(benchmark::State& state) {
    constexpr int kUntilRecycled = 32;
    Driver game;
    EnterHome(game);
    engine::DrawList list;
    const auto open = [&] {
        UIMgr::Open<Screen>();
        while (!UIMgr::IsOpen<Screen>()) game.Frames();
        Frame(game, list);
    };
    open();
    for (auto _ : state) {
        state.PauseTiming();
        UIMgr::Close<Screen>();
        Script(game).Execute(fmt::format("skip {}", kUntilRecycled));
        state.ResumeTiming();
        open();
    }
}
BENCHMARK(OpenScreen<UIHome>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIWorld>)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIMainLine>)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
