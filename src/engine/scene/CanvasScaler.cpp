/*
 * Sizes the canvas node and its camera's view together, and only when SetMatch runs.
 */
#include "engine/scene/CanvasScaler.h"

#include "engine/scene/Scene.h"

namespace engine {

void CanvasScaler::SetUp(Camera* viewer, Vec2 referenceResolution) {
    camera = viewer;
    reference = referenceResolution;
    // A 1500 by 2000 display over 750 by 1334 gives 2 > about 1.5, so the height is kept.
    SetMatch(Screen::Width() / reference.x > Screen::Height() / reference.y ? 1 : 0);
}

void CanvasScaler::SetMatch(float value) {
    match = value;
    const Vec2 size = Screen::Size() / ScaleFactor();
    GetNode()->SetSize(size);
    camera->halfHeight = size.y / 2;
}

float CanvasScaler::ScaleFactor() const {
    return Lerp(Screen::Width() / reference.x, Screen::Height() / reference.y, match);
}

}  // namespace engine
