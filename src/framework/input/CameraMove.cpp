/*
 * Moves and zooms the camera from touches in Update, or from a mouse in UpdateMouse. Both end in
 * MoveTo, which keeps the centre in a range that FitRangeToZoom derives from the area and the
 * zoom.
 */
#include "framework/input/CameraMove.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Input.h"
#include "framework/core/Global.h"

namespace Kestrel {

ENGINE_COMPONENT(CameraMove);

namespace {

using engine::Input, engine::Touch, engine::Vec2;

// One notch gives Zoom 10, which scaleSpeed 0.1 turns into a change of 1 in half-height.
constexpr float kZoomPerNotch = 10;
constexpr float kCameraDepth = -10;

// Unlike std::clamp it allows crossed bounds, which a view larger than the area gives.
float Within(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

void CameraMove::OnCreate() { camera = GetNode()->GetComponent<engine::Camera>(); }

void CameraMove::SetCameraMinMaxPos(Vec2 maxPos, Vec2 minPos) {
    maxPosition = maxPos;
    minPosition = minPos;
    FitRangeToZoom();
}

// Takes effect at the next zoom; the present one is not adjusted.
void CameraMove::SetMaxMinSize(float largest, float smallest) {
    maxSize = largest;
    minSize = smallest;
}

void CameraMove::Update() {
    // Comes before the early return, so that timers run on while camera movement is off.
    ScriptBase::Update();
    if (!Global::Instance().IsCameraMove || Input::Raycast(Input::PointerPosition())) return;

    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 2) {
        const float distance = (touches[0].position - touches[1].position).Length();
        // The first frame of a pinch has no earlier distance and zooms by 0. Later, spreading from
        // 100 to 120 pixels passes 0.1 * 20 = 2, and Zoom takes 0.2 off the half-height.
        Zoom(scaleSpeed * (distance - lastMouseScaleDistance.value_or(distance)));
        lastMouseScaleDistance = distance;
        return;
    }
    lastMouseScaleDistance.reset();
    if (touches.size() != 1) {
        isMouseDown = false;
    } else if (touches[0].phase == Touch::Phase::Began) {
        Grab(touches[0].position);
    } else if (touches[0].phase == Touch::Phase::Moved) {
        Pan(touches[0].position);
    }
}

void CameraMove::UpdateMouse() {
    if (Input::WasPointerPressed()) Grab(Input::PointerPosition());
    if (!Input::IsPointerDown()) isMouseDown = false;
    Pan(Input::PointerPosition());
    OnMouseScrollWheel(Input::Wheel() * kZoomPerNotch);
}

void CameraMove::OnMouseScrollWheel(float distance) {
    if (distance != 0) Zoom(distance);
}

void CameraMove::Grab(Vec2 screenPoint) {
    isMouseDown = true;
    mouseDownPos = camera->ScreenToWorld(screenPoint);
}

void CameraMove::Pan(Vec2 screenPoint) {
    // Puts the held point back under the pointer. With x = 5 held, the pointer now over 7 and the
    // camera at 0, the camera goes to 5 - 7 + 0 = -2.
    if (isMouseDown) MoveTo(mouseDownPos - camera->ScreenToWorld(screenPoint) + GetNode()->WorldPosition());
}

void CameraMove::Zoom(float amount) {
    camera->halfHeight = Within(camera->halfHeight - scaleSpeed * amount, minSize, maxSize);
    // The range depends on the new half-height, so it is refitted before MoveTo brings the centre
    // back inside.
    FitRangeToZoom();
    MoveTo(GetNode()->WorldPosition());
}

void CameraMove::FitRangeToZoom() {
    // With the area's y from -2.5 to 2.5 and a half-height of 2, the centre may lie from -0.5 to
    // 0.5.
    const Vec2 halfView{camera->halfHeight * camera->Aspect(), camera->halfHeight};
    curMinPosition = minPosition + halfView;
    curMaxPosition = maxPosition - halfView;
}

void CameraMove::MoveTo(Vec2 centre) {
    GetNode()->SetWorldPosition({Within(centre.x, curMinPosition.x, curMaxPosition.x),
                                 Within(centre.y, curMinPosition.y, curMaxPosition.y)});
    GetNode()->SetDepth(kCameraDepth);
}

}  // namespace Kestrel
