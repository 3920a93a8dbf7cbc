#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/Texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// The content's fonts: regular, bold, and colour emoji for what those lack.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // For a font size of 1.
    float Advance(char32_t code, bool bold);
    bool HasGlyph(char32_t code);

    struct Bitmap {
        Pixels pixels;
        // The top left corner from the pen, y upward.
        Vec2 corner;
        bool colored = false;
    };
    // An outline's width above 0 gives the glyph grown by that much all round.
    Bitmap Rasterise(char32_t code, bool bold, float pixelSize, float outline);

private:
    enum Kind { kRegular, kBold, kEmoji };

    FT_FaceRec_* Face(Kind kind);
    Kind KindFor(char32_t code, bool bold);
    Bitmap RasteriseEmoji(char32_t code, float pixelSize);

    FT_LibraryRec_* library = nullptr;
    std::array<std::optional<FT_FaceRec_*>, 3> faces;
    std::unordered_map<uint32_t, float> advances;
};

}  // namespace engine
