/*
 * Measures and draws single characters with FreeType, using a regular, a bold and an emoji face
 * that are each opened on first use. KindFor picks the face for both measuring and drawing, so the
 * two agree. Advances are in ems and cached, while bitmaps are made anew on each call: white with
 * the shape in alpha for text, coloured for emoji. Drawing sets the size on the shared face, so
 * each call must set its own.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace engine {
namespace {

// The bold face is barely heavier than the regular one, so its strokes are widened by this much of an em.
constexpr float kBoldGrowth = 0.022f;

// In ems; it sets both the advance of an emoji and the width of its picture.
constexpr float kEmojiAdvance = 1.2f;
// A tab is a fixed indent; there are no tab stops.
constexpr float kTabAdvance = 0.75f;

// Joiners and variation selectors, which only steer the characters around them.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

// FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
FT_F26Dot6 Fixed(float pixels) { return std::lrint(pixels * 64); }

// The font's strokes are fine; lifting partial coverage keeps small text from looking faint.
uint8_t Strengthen(uint8_t coverage) {
    // The lift vanishes at both ends, so 0 and 255 stay as they are and the sum cannot overflow. A
    // coverage of 128 becomes 128 + 128 * 127 / 400 = 168.
    return static_cast<uint8_t>(coverage + coverage * (255 - coverage) / 400);
}

}  // namespace

Fonts::Fonts() { FT_Init_FreeType(&library); }

// This also discards the faces opened from the library, so they need no closing of their own.
Fonts::~Fonts() { FT_Done_FreeType(library); }

FT_Face Fonts::Face(Kind kind) {
    if (!faces[kind]) {
        // Indexed by Kind, so the order must match its values.
        constexpr const char* kFiles[] = {"text.ttf", "bold.ttf", "emoji.ttf"};
        const std::string path = Paths::Content() + "/fonts/" + kFiles[kind];
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
            Log::Error("The font {} cannot be opened", path);
        // A failure is stored as a null face, so the file is not tried, nor the error logged,
        // again.
        faces[kind] = face;
    }
    return *faces[kind];
}

Fonts::Kind Fonts::KindFor(char32_t code, bool bold) {
    const Kind kind = bold ? kBold : kRegular;
    // Index 0 means that the face lacks the character. One missing from both faces stays with the
    // text face.
    return FT_Get_Char_Index(Face(kind), code) == 0 && FT_Get_Char_Index(Face(kEmoji), code) != 0 ? kEmoji
                                                                                                  : kind;
}

bool Fonts::HasGlyph(char32_t code) {
    return IsInvisible(code) || FT_Get_Char_Index(Face(KindFor(code, false)), code) != 0;
}

float Fonts::Advance(char32_t code, bool bold) {
    // Must come before the test for invisible characters, which takes in every code below the
    // space.
    if (code == U'\t') return kTabAdvance;
    // Code and weight share a key: "A", code 65, is 130 when regular and 131 when bold.
    const auto [entry, isNew] = advances.try_emplace(code * 2 + bold, 0.0f);
    // The entry starts at zero, and stays there for invisible characters and for a face that
    // cannot be read.
    if (!isNew || IsInvisible(code)) return entry->second;

    const Kind kind = KindFor(code, bold);
    const FT_Face face = Face(kind);
    FT_Fixed advance = 0;
    if (kind == kEmoji) {
        entry->second = kEmojiAdvance;
    } else if (face && FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance) == 0) {
        // Unscaled advances are in font units: 1024 in a face with 2048 to the em gives 0.5.
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry->second;
}

Fonts::Bitmap Fonts::Rasterise(char32_t code, bool bold, float pixelSize, float outline) {
    if (IsInvisible(code)) return {};
    const Kind kind = KindFor(code, bold);
    if (kind == kEmoji) return outline > 0 ? Bitmap{} : RasteriseEmoji(code, pixelSize);

    const FT_Face face = Face(kind);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the em is pixelSize pixels high.
    if (!face || FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (kind == kBold && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline& shape = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
        const FT_Pos growth = Fixed(pixelSize * kBoldGrowth);
        FT_Outline_Embolden(&shape, growth);
        // Emboldening grows the shape to the right and upwards, so half the growth is taken back
        // to keep it centred. At 100 pixels it grows by about 2.2 and moves back by 1.1.
        FT_Outline_Translate(&shape, -growth / 2, -growth / 2);
    }
    if (FT_Stroker stroker; outline > 0 && FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The stroked glyph replaces the earlier one, which is freed by the last argument.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }

    Bitmap result;
    // On success the bitmap takes the place of the outline, which is freed; either way one glyph
    // is left for FT_Done_Glyph.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& coverage = drawn->bitmap;
        result.pixels = Pixels::Blank(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
        result.corner = {static_cast<float>(drawn->left), static_cast<float>(drawn->top)};
        std::ranges::fill(result.pixels.bytes, 255);
        for (int y = 0; y < result.pixels.height; ++y) {
            for (int x = 0; x < result.pixels.width; ++x) {
                // Rows lie pitch bytes apart, which can be more than the width.
                result.pixels.At(x, y)[3] = Strengthen(coverage.buffer[y * coverage.pitch + x]);
            }
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

// The emoji font holds pictures of one size.
Fonts::Bitmap Fonts::RasteriseEmoji(char32_t code, float pixelSize) {
    const FT_Face face = Face(kEmoji);
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Char(face, code, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& picture = face->glyph->bitmap;
    if (picture.pixel_mode != FT_PIXEL_MODE_BGRA || picture.width == 0) return {};

    Pixels full = Pixels::Blank(static_cast<int>(picture.width), static_cast<int>(picture.rows));
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) {
            const uint8_t* bgra = picture.buffer + y * picture.pitch + x * 4;
            uint8_t* rgba = full.At(x, y);
            // FreeType's colours are multiplied by alpha and in the order blue, green, red. The
            // division undoes the first, so 64 at alpha 128 becomes 127, and the index 2 - c the
            // second. Pixels with zero alpha are skipped, as they would divide by zero.
            for (int c = 0; c < 3 && bgra[3] > 0; ++c)
                rgba[c] = static_cast<uint8_t>(std::min(255, bgra[2 - c] * 255 / bgra[3]));
            rgba[3] = bgra[3];
        }
    }
    // The height follows the picture's proportions: at pixelSize 20 the width is 24, and a picture
    // of 136 by 128 becomes 22 high. Neither side falls below 1.
    const int width = std::max(1, static_cast<int>(pixelSize * kEmojiAdvance));
    return {full.Shrunk(width, std::max(1, width * full.height / full.width)),
            {0, std::round(pixelSize * 0.92f)},
            true};
}

}  // namespace engine
