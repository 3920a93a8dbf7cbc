#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "framework/screens/UIMgr.h"
#include "playtest/driver/Driver.h"
#include "support/game/EnterHome.h"

// Everything that a frame costs short of rasterising.
inline void FrameAndDrawList(Driver& game, engine::DrawList& list) {
    game.Frames();
    engine::Painter::PaintScene(list, engine::Screen::Size());
}

// From nothing but its loaded bundle to its first draw list. Should fit in a frame, 16 ms.
template <class Screen>
void OpenScreen(benchmark::State& state) {
    using Kestrel::UIMgr;
    constexpr int kUntilRecycled = 32;
    Driver game;
    EnterHome(game);
    engine::DrawList list;
    const auto open = [&] {
        UIMgr::Open<Screen>();
        while (!UIMgr::IsOpen<Screen>()) FrameAndDrawList(game, list);
    };
    open();
    for (auto _ : state) {
        state.PauseTiming();
        UIMgr::Close<Screen>();
        game.Wait(1);
        engine::Clock::Skip(kUntilRecycled);
        game.Frames();
        state.ResumeTiming();
        open();
    }
}
