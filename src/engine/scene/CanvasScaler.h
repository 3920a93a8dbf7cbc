#pragma once

#include "engine/scene/Camera.h"

namespace engine {

// Makes its node a canvas: a rectangle in design units that its camera shows filling the display.
class CanvasScaler : public Component {
public:
    void SetUp(Camera* viewer, Vec2 referenceResolution);

    Vec2 ReferenceResolution() const { return reference; }
    // 0 keeps the reference's width and 1 its height. At first, whichever keeps all of it in view.
    float Match() const { return match; }
    void SetMatch(float value);
    // Pixels to a unit.
    float ScaleFactor() const;

private:
    Ref<Camera> camera;
    Vec2 reference{750, 1334};
    float match = 0;
};

}  // namespace engine
