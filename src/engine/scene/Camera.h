#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

// An upright view of the world, centred on its node. It follows the node's position, but not its scale.
class Camera : public Component {
public:
    // The first running camera that draws to the display, or null.
    static Camera* Main();
    static std::vector<Camera*> All();

    // Half the height of the view, in world units.
    float halfHeight = 667;
    // A bit for each layer that it draws.
    uint32_t cullingMask = 1;
    // Made by Texture::RenderTarget; null for the display.
    TexturePtr targetTexture;

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Vec2 WorldToScreen(Vec2 point) const { return View(PixelSize())(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View(PixelSize()).Inverse()(point); }
    // From (0, 0) at the lower left to (1, 1) at the upper right.
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * PixelSize()); }
    // A point of the display in a node's local space.
    Vec2 ScreenToLocal(const Node* space, Vec2 point) const;
    bool Contains(const Node* rectangle, Vec2 screenPoint) const;
    // From world space to a target of that many pixels.
    Transform View(Vec2 pixels) const;

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
};

}  // namespace engine
