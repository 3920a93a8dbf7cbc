/*
 * Sends pointer events through the engine's input and checks what reaches a collider and how
 * fingers move the camera. Positions are given relative to the middle of the screen. Each event
 * gets a frame of its own, so the handlers see the events one after another and in order.
 */
#include "engine/ui/Input.h"
#include "framework/core/Global.h"
#include "framework/input/CameraMove.h"
#include "framework/input/InputMgr.h"
#include "support/engine/TestRun.h"

using namespace Kestrel;
using engine::Camera, engine::Input, engine::Node, engine::Vec2;
using Kind = engine::InputEvent::Kind;

namespace {

constexpr Vec2 kMiddle{375, 667};

struct PointerInput : testing::Test {
    struct Host : engine::Component {
        // A component has to pass the frames on to InputMgr, and in the collider test it sits on
        // the crate itself.
        void Update() override { InputMgr::Update(); }
    };

    void Post(Kind kind, Vec2 fromMiddle, int finger = 0) {
        Input::Post({.kind = kind, .position = kMiddle + fromMiddle, .finger = finger});
        run.Frames();
    }

    TestRun run;
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
};

TEST_F(PointerInput, AColliderHearsOfClicksAndDragsThatTheInterfaceDoesNotTake) {
    Node* crate = Node::Create("Crate");
    crate->SetSize({200, 200});
    crate->AddComponent<Collider2D>();
    const Host* host = crate->AddComponent<Host>();
    std::string heard;
    using enum MouseEvent;
    for (auto [event, name] :
         {std::pair{MouseClick, "click"}, {MouseDown, "down"}, {MouseMove, "move"}, {MouseUp, "up"}}) {
        InputMgr::On(event, crate, host, [&heard, name = name](const Arg& arg) {
            heard += fmt::format("{}{} ", name, arg.As<MouseVector>().x);
        });
    }
    const auto gesture = [&](Vec2 from, Vec2 to) {
        heard.clear();
        Post(Kind::Down, from);
        if (from != to) Post(Kind::Move, to);
        Post(Kind::Up, to);
        return heard;
    };

    EXPECT_EQ(gesture({}, {}), "down0 move0 up0 click0 ");
    // The vector is the previous position minus the current one, so moving right by 30 reads -30.
    // A gesture that moved ends without a click.
    EXPECT_EQ(gesture({}, {30, 0}), "down0 move0 move-30 up0 ");
    // The crate is 200 wide and reaches 100 to each side, so 150 misses it.
    EXPECT_EQ(gesture({150, 0}, {150, 0}), "");

    Node* panel = Node::Create("Panel");
    panel->SetSize({50, 50});
    panel->SetBlocksTouch(true);
    EXPECT_EQ(gesture({}, {}), "");
}

TEST_F(PointerInput, FingersPanAndPinchTheCameraWithinItsLimits) {
    Global::Instance().IsCameraMove = true;
    camera->halfHeight = 5;
    camera->GetNode()->AddComponent<CameraMove>()->SetCameraMinMaxPos({10, 6}, {-10, -6});

    Post(Kind::Down, {});
    Post(Kind::Move, {-133.4f, 600});
    // A half height of 5 shows 10 units on 1334 pixels, so 133.4 pixels are one unit, and the
    // camera moves against the finger. Vertically the limit of 6 less the half height leaves 1,
    // which stops the much longer drag at -1.
    EXPECT_NEAR(camera->GetNode()->WorldPosition().x, 1, 1e-4);
    EXPECT_EQ(camera->GetNode()->WorldPosition().y, -1);

    Post(Kind::Down, {-133.4f, 500}, 1);
    Post(Kind::Move, {-133.4f, 400}, 1);
    // The fingers go from 100 to 200 apart, which takes 1 off the half height. Spreading them to
    // 1000 stops at the lower limit of 2.
    EXPECT_NEAR(camera->halfHeight, 4, 1e-4);
    Post(Kind::Move, {-133.4f, -400}, 1);
    EXPECT_EQ(camera->halfHeight, 2);
}

}  // namespace
