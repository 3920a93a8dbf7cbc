#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"
#include "data/rules/ServerHelp.h"
#include "minigames/creation/ModuleCreation.h"
#include "shell/Screen.h"
#include "support/game/TestMinigame.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

// A whole frame and its draw list. Should take 0.5 ms or less.
void TimeFrames(benchmark::State& state, Driver& game) {
    engine::DrawList list;
    for (auto _ : state) FrameAndDrawList(game, list);
}

// Opens the creation game on its largest shape, with plenty of each of the parts.
void OpenLargestShape(TestMinigame& game) {
    const auto cellCount = [](const CfgCreateGameItem& level) {
        return std::ranges::count(level.Subject, '-');
    };
    game.Row<CfgCreateGame>(1).Subject =
        std::ranges::max(Config::GetDataInfo<CfgCreateGame>(), {}, cellCount).Subject;
    for (const auto& part : Config::GetDataInfo<CfgLegoPart>())
        ServerHelp::AddItem(part.ID, 999, ServerHelp::CurrentPlayerId());
    game.Play("tap BtnCreation \n until UICreation \n wait 1");
}

void BattleSceneInAutomaticPlay(benchmark::State& state) {
    constexpr int kChapter = 4;
    TestMinigame game(kChapter);
    auto& fight = game.Row<CfgMainlineFight>(kChapter);
    fight.RoundNum = 9999;
    fight.TargetHP = "9999999;9999999;9999999";
    game.Play("give 6005 1");
    game.PrepareBattle(kChapter);
    game.Play("tap BtnRecommend \n tap BtnStart \n until UIBattleStart \n tap btnAuto");
    TimeFrames(state, game);
}
BENCHMARK(BattleSceneInAutomaticPlay)->Iterations(2000)->Unit(benchmark::kMillisecond);

// The frames fit within one game.
void ExerciseInAutomaticPlay(benchmark::State& state) {
    TestMinigame game;
    game.Play("tap BtnExercise \n tap box0/BtnStart \n tap BtnAutomatic \n until GameImg");
    TimeFrames(state, game);
    if (!Driver::Find("GameImg")) state.SkipWithError("the game ended before the measuring did");
}
BENCHMARK(ExerciseInAutomaticPlay)->Iterations(1500)->Unit(benchmark::kMillisecond);

// The smallest parts come first in the list, so the shape is covered with as many pictures as it can be.
void LargestShapeFilled(benchmark::State& state) {
    TestMinigame game;
    OpenLargestShape(game);
    game.Play("tap BtnCompose \n wait 1");
    TimeFrames(state, game);
}
BENCHMARK(LargestShapeFilled)->Iterations(2000)->Unit(benchmark::kMillisecond);

// The frame in which the button is let go. Should take less than 16 ms.
void AutomaticFilling(benchmark::State& state) {
    TestMinigame game;
    OpenLargestShape(game);
    const Clickable* fill = Clickable::Of(game.Find("BtnCompose"));
    for (auto _ : state) {
        fill->onClick.Invoke();
        game.Frames();
        state.PauseTiming();
        if (!Module<ModuleCreation>().IsFull()) state.SkipWithError("the shape is not full");
        game.Tap("BtnDelete");
        state.ResumeTiming();
    }
}
BENCHMARK(AutomaticFilling)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
