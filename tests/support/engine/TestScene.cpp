/*
 * Puts a camera and a canvas into a bare engine run, and turns touches in world units into input
 * events. Each touch posts its event and then steps a frame, so that the event can be taken up
 * before the call returns.
 */
#include "support/engine/TestScene.h"

#include "engine/assets/Template.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Input.h"

using namespace engine;

TestScene::TestScene(RunOptions options) : TestRun(std::move(options)) {
    auto* camera = Node::Create("UICamera")->AddComponent<Camera>();
    canvas = Node::Create("UIRoot");
    canvas->AddComponent<CanvasScaler>()->SetUp(camera, {750, 1334});
}

Node* TestScene::Build(std::string_view xml) {
    return Template::Parse(xml, "common/Test")->Instantiate(canvas);
}

void TestScene::Press(Vec2 point) {
    Input::Post({InputEvent::Kind::Down, Camera::Main()->WorldToScreen(point)});
    Frames();
}

void TestScene::Move(Vec2 point) {
    Input::Post({InputEvent::Kind::Move, Camera::Main()->WorldToScreen(point)});
    Frames();
}

void TestScene::Release() {
    // Lifts the finger where it last was, so a Move before it decides the place.
    Input::Post({InputEvent::Kind::Up, Input::PointerPosition()});
    Frames();
}

void TestScene::Tap(Vec2 point) {
    Press(point);
    Release();
}
