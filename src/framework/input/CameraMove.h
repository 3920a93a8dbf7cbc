#pragma once

#include "engine/scene/Camera.h"
#include "framework/core/ScriptBase.h"

namespace Kestrel {

// Lets fingers pan and pinch the camera on its node, within an area. It acts only while Global::IsCameraMove.
class CameraMove : public ScriptBase {
public:
    // The corners of the area that the view may show.
    void SetCameraMinMaxPos(engine::Vec2 maxPos, engine::Vec2 minPos);
    // The limits of the view's half-height.
    void SetMaxMinSize(float largest, float smallest);

    // The same with a mouse: call it once a frame.
    void UpdateMouse();
    void OnMouseScrollWheel(float distance);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Grab(engine::Vec2 screenPoint);
    void Pan(engine::Vec2 screenPoint);
    void Zoom(float amount);
    void FitRangeToZoom();
    void MoveTo(engine::Vec2 centre);

    engine::Ref<engine::Camera> camera;
    bool isMouseDown = false;
    // The point of the world that is held.
    engine::Vec2 mouseDownPos;
    std::optional<float> lastMouseScaleDistance;
    engine::Vec2 minPosition{-11, -2.5f}, maxPosition{11, 2.5f};
    // Where the centre may be at the present zoom.
    engine::Vec2 curMinPosition{-15.36f, -10.24f}, curMaxPosition{15.36f, 10.24f};
    float minSize = 2, maxSize = 7.5f;
    float scaleSpeed = 0.1f;
};

}  // namespace Kestrel
