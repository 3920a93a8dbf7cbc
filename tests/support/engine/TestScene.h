#pragma once

#include "engine/scene/Node.h"
#include "support/engine/TestRun.h"

// A run with a camera and a canvas, and a finger to touch it with. Places are in world units.
class TestScene : public TestRun {
public:
    explicit TestScene(engine::RunOptions options = {});

    // Makes a template's nodes on the canvas.
    engine::Node* Build(std::string_view xml);

    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);

    engine::Ref<engine::Node> canvas;
};
