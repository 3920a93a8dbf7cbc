#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

// A run of quads that is drawn in one go.
struct Batch {
    // Null for plain colour.
    TexturePtr texture;
    Rect clip;
    bool gray = false;
    // How many times the texture may be halved and still be sharp.
    int shrink = 0;
    size_t vertexCount = 0;

    bool operator==(const Batch&) const = default;
};

// All that one camera shows, in pixels from the top left of its target.
struct Pass {
    // Null for the display.
    TexturePtr target;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;

    bool operator==(const Pass&) const = default;
};

// A frame, ready for a renderer: render textures first, then the display. Equal lists give equal pictures.
using DrawList = std::vector<Pass>;

// Where the display's picture of one list differs from that of another, in a few rectangles of whole pixels
// within the size; none when it is no less work to draw the whole again, as when the lists have other render
// textures or the changes cover much of the display. The glyph atlas only ever gains glyphs where there
// were none, so a quad that is as it was shows what it did.
std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after, Vec2 size);
// Where the picture of each render texture changed, in its pixels, for lists whose render textures are the
// same: one rectangle for each, in the order of the list, empty for one that is as it was.
std::vector<Rect> ChangedOnTargets(const DrawList& before, const DrawList& after);

}  // namespace engine
