#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// One texture that holds the glyphs in use, each drawn for the pixels it will cover. When it is full, or the
// display's scale changes, it starts afresh under a new generation number.
class GlyphAtlas {
public:
    struct Glyph {
        // In units from the pen; empty for a character that leaves no mark.
        Rect bounds;
        Rect uv;
        bool colored = false;
    };

    void BeginFrame(float displayPixelsPerUnit);
    Glyph Get(char32_t code, bool bold, float size, float outline = 0);

    // Null until the first glyph or the first frame.
    const TexturePtr& GetTexture() const { return texture; }
    int Generation() const { return generation; }

private:
    void Reset();
    Rect Insert(const Pixels& pixels);

    TexturePtr texture;
    std::unordered_map<uint64_t, Glyph> glyphs;
    float pixelsPerUnit = 1;
    int side = 1024;
    int generation = 0;
    bool filledThisFrame = false;
    // Glyphs go left to right along shelves.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace engine
