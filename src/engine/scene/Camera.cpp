/*
 * Lists cameras in the order they were created and maps between the world and a target's pixels.
 * Both directions use View, forwards or inverted, so hit tests agree with where points land on the
 * screen.
 */
#include "engine/scene/Camera.h"

#include "engine/assets/Binder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

ENGINE_COMPONENT(Camera);

Camera* Camera::Main() {
    for (Camera* camera : Registry::Get<Cameras>().all) {
        if (camera && camera->IsRunning() && !camera->targetTexture) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> running;
    for (Camera* camera : Registry::Get<Cameras>().all) {
        if (camera && camera->IsRunning()) running.push_back(camera);
    }
    return running;
}

void Camera::Bind(Binder& bind) { bind("halfHeight", halfHeight); }

void Camera::OnCreate() {
    auto& all = Registry::Get<Cameras>().all;
    // Null entries are dropped only here, so whoever reads the list must test each one.
    std::erase(all, nullptr);
    all.emplace_back(this);
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Transform Camera::View(Vec2 pixels) const {
    // Only the height counts: a halfHeight of 667 on 1334 pixels gives a scale of 1.
    const float scale = pixels.y / (2 * halfHeight);
    // This offset puts the node's own position at the middle of the target.
    return Transform::Of(pixels / 2 - GetNode()->WorldPosition() * scale, 0, {scale, scale});
}

Vec2 Camera::ScreenToLocal(const Node* space, Vec2 point) const {
    return space->WorldToLocal(ScreenToWorld(point));
}

bool Camera::Contains(const Node* rectangle, Vec2 screenPoint) const {
    const Transform toWorld = rectangle->ToWorld();
    // A node scaled to nothing has no inverse, so it contains no point.
    return toWorld.Determinant() != 0 &&
           rectangle->LocalRect().Contains(toWorld.Inverse()(ScreenToWorld(screenPoint)));
}

}  // namespace engine
