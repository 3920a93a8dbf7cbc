/*
 * Walks the scene tree once for each camera and fills one Pass with batches and vertices in
 * pixels. PaintScene picks the cameras and builds a short-lived Painter for each, whose
 * constructor does the whole walk. Visit carries transform, clip and alpha down the tree and puts
 * them in `current` before a graphic paints. The graphic then calls back into Draw, which reads
 * `current`, so Draw and IsNearView have meaning only during that call.
 */
#include "engine/render/Painter.h"

#include "engine/core/Registry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Painter::PaintScene(DrawList& list, Vec2 displayPixels) {
    std::vector<Camera*> cameras = Camera::All();
    Camera* const main = Camera::Main();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->targetTexture; });
    if (main) cameras.push_back(main);
    // Passes left from an earlier call keep their vectors, which the constructor clears without
    // giving up their memory.
    list.resize(cameras.size());

    auto& atlas = Registry::Get<GlyphAtlas>();
    if (main) atlas.BeginFrame(displayPixels.y / (2 * main->halfHeight));
    // An atlas that filled up has started afresh, and the texts painted before that point into the old one.
    constexpr int kMostAttempts = 3;
    for (int attempt = 0, generation = -1; generation != atlas.Generation() && attempt < kMostAttempts;
         ++attempt) {
        // Read before painting, so that a change made while the graphics paint shows in the loop's
        // condition and every pass is painted again.
        generation = atlas.Generation();
        for (size_t i = 0; i < cameras.size(); ++i) {
            Painter(list[i], *cameras[i], cameras[i] == main ? displayPixels : cameras[i]->PixelSize());
        }
    }
}

Painter::Painter(Pass& target, const Camera& camera, Vec2 pixels)
    : pass(target),
      layers(camera.cullingMask),
      bounds{{0, 0}, pixels},
      pixelsPerUnit(pixels.y / (2 * camera.halfHeight)) {
    pass.target = camera.targetTexture;
    pass.batches.clear();
    pass.vertices.clear();
    // Turns y over, as the scene counts upwards and a pass downwards: with a height of 1080, a y
    // of 100 becomes 980.
    const Transform fromTop{{1, 0}, {0, -1}, {0, pixels.y}};
    Visit(*Scene::Root(), {fromTop * camera.View(pixels), {}, bounds});
}

void Painter::Visit(const Node& node, const State& parent) {
    State state{parent.toPixels * node.TransformIn(parent.rect), node.RectIn(parent.rect), bounds};
    if (node.squash != 1) {
        const Vec2 middle = state.rect.Center();
        // Scales about the middle, children included: with the middle at 50 and a squash of 0.8,
        // an edge at 100 goes to 10 + 80 = 90.
        state.toPixels =
            state.toPixels * Transform::Of(middle * (1 - node.squash), 0, {node.squash, node.squash});
    }

    // A node that this camera does not see neither fades nor clips what it does see.
    if (layers >> (node.layer & 31) & 1) {
        state.alpha = parent.alpha * node.alpha;
        state.clip = parent.clip;
        if (state.alpha <= 0) return;
        if (Graphic* graphic = node.graphic; graphic && graphic->IsRunning()) {
            current = state;
            graphic->Paint(*this, state.rect);
        }
        // Comes after the painting, so a node clips its children but not its own graphic.
        if (node.clips) state.clip = state.clip.Intersection(state.toPixels(state.rect));
        if (state.clip.IsEmpty()) return;
    }
    for (const auto& child : node.children) {
        if (child->active) Visit(*child, state);
    }
}

bool Painter::IsNearView(const Rect& rect) const {
    return !current.toPixels(rect).Intersection(current.clip).IsEmpty();
}

void Painter::Draw(const Mesh& mesh, const TexturePtr& texture, Options options) {
    if (mesh.vertices.empty()) return;
    const Transform& toPixels = current.toPixels;
    const bool upright = toPixels.right.y == 0 && toPixels.up.x == 0;

    // What was painted before is hidden, so it is dropped. The first vertex's alpha stands for the
    // whole mesh, and the cover may fall short by less than a pixel each way.
    if (options.opaque && upright && current.alpha >= 1 && mesh.vertices[0].color.a == 255) {
        const Rect covered = toPixels(current.rect).Intersection(current.clip);
        if (covered.Size().x > bounds.max.x - 1 && covered.Size().y > bounds.max.y - 1) {
            pass.batches.clear();
            pass.vertices.clear();
        }
    }

    const size_t first = pass.vertices.size();
    pass.vertices.insert(pass.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    const std::span added = std::span(pass.vertices).subspan(first);
    // In 256ths, so that full alpha changes nothing: 255 * 256 >> 8 is 255, while 0.5 gives 127.
    const int opacity = static_cast<int>(std::min(current.alpha, 1.0f) * 256);
    Rect extent{toPixels(added[0].position), toPixels(added[0].position)};
    for (Vertex& vertex : added) {
        vertex.position = toPixels(vertex.position);
        vertex.color.a = static_cast<uint8_t>(vertex.color.a * opacity >> 8);
        extent.Include(vertex.position);
    }
    // Taken back before a batch counts them: the renderer steps through the vertices by each
    // batch's vertexCount, so the counts must add up.
    if (extent.Intersection(current.clip).IsEmpty()) return pass.vertices.resize(first);

    if (options.snap && upright && std::abs(toPixels.right.x - pixelsPerUnit) < 0.001f) {
        // All four corners move by what the first one needs, so the quad keeps its size: a corner
        // at 10.3 shifts them by -0.3.
        for (size_t quad = 0; quad < added.size(); quad += 4) {
            const Vec2 corner = added[quad].position;
            const Vec2 shift = Vec2{std::rint(corner.x), std::rint(corner.y)} - corner;
            for (Vertex& vertex : added.subspan(quad, 4)) vertex.position += shift;
        }
    }

    const int shrink = texture && texture->IsFile() ? ShrinkFor(mesh, *texture) : 0;
    Batch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
    // Only the last batch may grow, as joining an earlier one would change what lies on top.
    if (!last || last->texture != texture || last->clip != current.clip || last->gray != options.gray ||
        last->shrink != shrink) {
        last = &pass.batches.emplace_back(Batch{texture, current.clip, options.gray, shrink});
    }
    last->vertexCount += added.size();
}

// Smoothing reads only four texels for a pixel, so a picture shown much smaller than it is would sparkle.
int Painter::ShrinkFor(const Mesh& mesh, const Texture& texture) const {
    constexpr float kMostTexelsToAPixel = 2.4f;
    constexpr int kMostHalvings = 3;
    // The top edge of the first quad speaks for the whole mesh.
    const Vertex &from = mesh.vertices[0], &to = mesh.vertices[1];
    const Vec2 edge = current.toPixels.Turn(to.position - from.position);
    const float texels = std::abs(to.uv.x - from.uv.x) * texture.Size().x;
    float pixels = std::sqrt(edge.x * edge.x + edge.y * edge.y);
    int halvings = 0;
    // For 1000 texels over 150 pixels: 1000 > 360 and 1000 > 720 halve twice, then 1000 > 1440
    // fails, so the result is 2.
    for (; halvings < kMostHalvings && texels > pixels * kMostTexelsToAPixel; pixels *= 2) ++halvings;
    return halvings;
}

}  // namespace engine
