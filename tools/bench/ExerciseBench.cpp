#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Script.h"
#include "support/game/EnterHome.h"

namespace {

// A frame of an exercise that plays itself, up to its draw list. The frames fit within one game.
void ExerciseInPlay(benchmark::State& state) {
    const engine::Log::Capture quiet;
    Driver driver;
    EnterHome(driver);
    for (const char* command :
         {"tap BtnExercise", "tap box0/BtnStart", "tap BtnAutomatic", "until GameImg"}) {
        Script(driver).Execute(command);
    }
    engine::DrawList list;
    for (auto _ : state) {
        driver.Frames();
        engine::Painter::PaintScene(list, engine::Screen::Size());
    }
    if (!Driver::Find("GameImg")) state.SkipWithError("the game ended before the measuring did");
}
BENCHMARK(ExerciseInPlay)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
