#include "bench/ScreenBench.h"
#include "hub/shop/UIShop.h"
#include "hub/talent/UIAbility.h"
#include "hub/task/UIDailyTask.h"

namespace {

// Over the home screen, on the gift page and on a full exchange tab. Should take 0.5 ms or less.
void ShopFrame(benchmark::State& state) {
    Driver game;
    EnterHome(game);
    UIMgr::Open<UIShop>(static_cast<int>(state.range(0)));
    game.Until("UIShop/Box");
    game.Wait(1);
    engine::DrawList list;
    for (auto _ : state) FrameAndDrawList(game, list);
}
BENCHMARK(ShopFrame)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

BENCHMARK(OpenScreen<UIShop>)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIAbility>)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScreen<UIDailyTask>)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
