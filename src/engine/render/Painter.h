#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Node;

// Walks the scene and turns what each camera sees into a draw list.
class Painter {
public:
    static void PaintScene(DrawList& list, Vec2 displayPixels);

    struct Options {
        bool gray = false;
        // Puts each quad on whole pixels while it is drawn at its own size, which keeps glyphs sharp.
        bool snap = false;
        // The mesh hides whatever lies behind the node's rectangle.
        bool opaque = false;
    };
    // For a graphic to call while it is being painted.
    void Draw(const Mesh& mesh, const TexturePtr& texture, Options options);
    bool IsNearView(const Rect& rect) const;

private:
    struct State {
        Transform toPixels;
        Rect rect;
        Rect clip;
        float alpha = 1;
    };

    Painter(Pass& target, const Camera& camera, Vec2 pixels);
    void Visit(const Node& node, const State& parent);
    int ShrinkFor(const Mesh& mesh, const Texture& texture) const;

    Pass& pass;
    uint32_t layers;
    Rect bounds;
    float pixelsPerUnit;
    State current;
};

}  // namespace engine
