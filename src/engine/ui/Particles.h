#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// Small pictures thrown from anywhere in the node's rectangle: one burst each time it is shown, or a steady
// stream. Each fades out towards the end of its life.
class Particles : public Graphic {
public:
    void Restart();

protected:
    void Bind(Binder& bind) override;
    void OnEnable() override { Restart(); }
    void Update() override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    SpritePtr sprite;
    int count = 12;
    bool loop = false;
    // Each particle draws its own from between the two values.
    Vec2 life{0.5f, 0.8f}, speed{150, 300}, size{20, 36}, spin{-180, 180};
    // Degrees anticlockwise from the right.
    float direction = 90, spread = 360;
    float gravity = 0, drag = 0, endScale = 1;
    std::vector<Color> colors;

    uint32_t seed = 0;
    float age = 0;
};

}  // namespace engine
