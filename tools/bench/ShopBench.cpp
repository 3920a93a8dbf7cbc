#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "hub/shop/UIShop.h"
#include "hub/talent/UIAbility.h"
#include "hub/task/UIDailyTask.h"
#include "playtest/driver/Driver.h"
#include "support/game/EnterHome.h"

namespace {

// Over the home screen, on the gift page and on a full exchange tab. Should take 0.5 ms or less.
void ShopFrame(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    UIMgr::Open<UIShop>(static_cast<int>(state.range(0)));
    game.Until("UIShop/Box");
    game.Wait(1);
    engine::DrawList list;
    for (auto _ : state) {
        game.Frames();
        engine::Painter::PaintScene(list, engine::Run::Options().screenSize);
    }
}
BENCHMARK(ShopFrame)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// From nothing but its loaded bundle to its first draw list. Should fit in a frame, 16 ms.
template <class Screen>
void OpenScreen(benchmark::State& state) {
    constexpr float kUntilRecycled = 32;
    Driver game;
    EnterHome(game);
    ResMgr::LoadAsyncAB(engine::ToLower(engine::TypeName<Screen>()));
    game.Wait(1);
    engine::DrawList list;
    for (auto _ : state) {
        UIMgr::Open<Screen>();
        if (!game.WaitFor([] { return UIMgr::IsOpen<Screen>(); }))
            return state.SkipWithError("it does not open");
        engine::Painter::PaintScene(list, engine::Run::Options().screenSize);
        state.PauseTiming();
        UIMgr::Close<Screen>();
        engine::Clock::Skip(kUntilRecycled);
        game.Frames(2);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenScreen<UIShop>)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIAbility>)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIDailyTask>)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
