#include "engine/text/GlyphAtlas.h"

#include <cstring>

#include "engine/core/Registry.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr float kLargestGlyph = 400;
// Keeps smoothing from reading a neighbour.
constexpr int kGap = 1;

}  // namespace

void GlyphAtlas::BeginFrame(float displayPixelsPerUnit) {
    filledThisFrame = false;
    if (std::exchange(pixelsPerUnit, displayPixelsPerUnit) != displayPixelsPerUnit || !texture) Reset();
}

// Its pixels are many, and the first frame waits for them: the atlas is made once the display's scale is
// known, rather than at once and again for that scale.
void GlyphAtlas::Reset() {
    texture = Texture::Canvas(side, side);
    // Only the rows that hold glyphs go to the graphics card.
    texture->blankFrom = 0;
    glyphs.clear();
    shelfX = shelfY = kGap;
    shelfHeight = 0;
    ++generation;
}

GlyphAtlas::Glyph GlyphAtlas::Get(char32_t code, bool bold, float size, float outline) {
    const auto quarters = [](float units) { return static_cast<uint64_t>(std::lrint(units * 4)) & 0xFFFF; };
    const uint64_t key = quarters(outline) << 48 | quarters(size) << 32 | uint64_t{code} << 1 | bold;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    if (!texture) Reset();

    const float scale = std::min(pixelsPerUnit, kLargestGlyph / (size + 2 * outline));
    const Fonts::Bitmap bitmap = Registry::Get<Fonts>().Rasterise(code, bold, size * scale, outline * scale);
    Glyph glyph{.colored = bitmap.colored};
    if (!bitmap.pixels.bytes.empty()) {
        const Rect place = Insert(bitmap.pixels);
        const Vec2 bottomLeft = bitmap.corner - Vec2{0, place.Size().y};
        glyph.bounds = {bottomLeft / scale, (bottomLeft + place.Size()) / scale};
        glyph.uv = {place.min / texture->Size().x, place.max / texture->Size().x};
    }
    return glyphs[key] = glyph;
}

Rect GlyphAtlas::Insert(const Pixels& pixels) {
    if (shelfX + pixels.width + kGap > side) {
        shelfX = kGap;
        shelfY += std::exchange(shelfHeight, 0) + kGap;
    }
    if (shelfY + pixels.height + kGap > side) {
        // Filling up twice in a frame means that one screen's text does not fit.
        if (std::exchange(filledThisFrame, true)) side = std::min(side * 2, kLargestSide);
        Reset();
    }
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(texture->pixels.At(shelfX, shelfY + y), pixels.At(0, y), pixels.width * 4);
    }
    // The gap above and below goes too, as smoothing reads into it.
    const int top = shelfY - kGap, bottom = shelfY + pixels.height + kGap;
    const bool none = texture->staleFrom == texture->staleTo;
    texture->staleFrom = none ? top : std::min(texture->staleFrom, top);
    texture->staleTo = none ? bottom : std::max(texture->staleTo, bottom);
    texture->blankFrom = std::max(texture->blankFrom, bottom);

    const Vec2 corner{static_cast<float>(shelfX), static_cast<float>(shelfY)};
    shelfX += pixels.width + kGap;
    shelfHeight = std::max(shelfHeight, pixels.height);
    return {corner, corner + Vec2{static_cast<float>(pixels.width), static_cast<float>(pixels.height)}};
}

}  // namespace engine
