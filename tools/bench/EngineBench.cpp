/*
 * Times the engine's frame and draw list without the game, on two scenes written as XML: a grid
 * full of buttons, and a long list that keeps moving. Each scene is built once before the timed
 * loop, which changes one thing, runs a frame and paints into a draw list kept from frame to
 * frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/engine/TestScene.h"

using namespace engine;

namespace {

Node* BuildBusyScreen(TestScene& scene) {
    std::string xml = R"(<Grid stretch="both" columns="10">)";
    // 250 buttons with a text in each make the 500 nodes.
    for (int i = 0; i < 250; ++i)
        xml += R"(<Button sprite="card" size="74 52"><Text text="海风慢慢写" fontSize="14"/></Button>)";
    return scene.Build(xml + "</Grid>");
}

// Update, layout and draw list for 500 nodes, with one text changing and so the whole grid laid out each
// frame.
void BusyScreen(benchmark::State& state) {
    TestScene scene;
    auto* text = BuildBusyScreen(scene)->GetComponentInChildren<Text>();
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        text->SetText(fmt::format("第{}帧", ++frame));
        scene.Frames();
        Painter::PaintScene(list, Screen::Size());
    }
}
BENCHMARK(BusyScreen)->Unit(benchmark::kMillisecond);

void ScrollList(benchmark::State& state) {
    TestScene scene;
    auto* view = scene
                     .Build(R"(
        <ListView size="700 1000"><Templates>
          <Button name="Row" sprite="card" size="680 100" label=""/>
        </Templates></ListView>)")
                     ->GetComponent<ListView>();
    view->Init("Row", [](Node* row, int index) {
        row->GetComponent<Text>("Label")->SetText(fmt::format("第{:06}行", index));
    });
    view->SetCount(static_cast<int>(state.range(0)));
    const float middle = view->MaxOffset() / 2;
    DrawList list;
    float phase = 0;
    for (auto _ : state) {
        // The offset swings 500 units to either side of the middle, by at most 500 * 0.05 = 25
        // units a frame, a quarter of a row. Twenty rows of 100 in a view of 1000 can move by
        // about 1000, so the short list is crossed from end to end.
        view->SetOffset(middle + 500 * std::sin(phase += 0.05f));
        scene.Frames();
        Painter::PaintScene(list, Screen::Size());
    }
}
BENCHMARK(ScrollList)->Arg(20)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
