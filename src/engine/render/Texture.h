#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// Rows of red, green, blue and alpha bytes, from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
    // Whether each colour has been multiplied by its opacity, as the graphics card blends them.
    bool premultiplied = false;

    static constexpr int kLargestSide = 8192;

    static Pixels Blank(int width, int height);
    // From a PNG or a packed picture.
    static std::optional<Pixels> Decode(std::string_view file);
    // Decodes several at once on several cores, each packed picture in bands, so that one large picture does
    // not hold up the lot. None for each that is damaged.
    static std::vector<std::optional<Pixels>> DecodeSideBySide(const std::vector<std::string_view>& files,
                                                               bool premultiply);

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    // Averages each block, for pictures shown far below their own size.
    Pixels Shrunk(int newWidth, int newHeight) const;
    void Premultiply();
};

// A picture as the renderer takes it. One from a file stays compressed until it is drawn, which keeps the
// many that are not on show cheap.
class Texture {
public:
    // Null when the bytes are no PNG.
    static TexturePtr FromPng(std::string name, std::string png);
    // Null when the bytes are no packed picture.
    static TexturePtr FromPacked(std::string name, std::string packed);
    // One that its owner paints on the processor, such as the glyph atlas.
    static TexturePtr Canvas(int width, int height);
    // One that a camera draws into.
    static TexturePtr RenderTarget(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool IsFile() const { return !file.empty(); }
    // The PNG or packed picture that it is made from, if it is a file.
    std::string_view File() const { return file; }
    bool IsRenderTarget() const { return !IsFile() && pixels.bytes.empty(); }

    // Decodes a file ahead of its first drawing. False when it is damaged.
    bool Prepare();
    // Decodes, in the background, those files that are neither decoded nor on the graphics card, and calls
    // `then` on the main thread once the renderer has put them on the card, which it does over a few frames.
    // When there is nothing to decode, or nothing is drawn at all, `then` is called at once.
    static void DecodeAhead(const std::vector<TexturePtr>& textures, Action then);
    // What the renderer is to put on the graphics card next, or null. Whether it blends premultiplied colours
    // decides how later pictures are decoded.
    static TexturePtr NextDecodedAhead(bool premultiplied);
    // A file's pixels, blank if it is damaged. Nothing decoded is kept.
    Pixels TakePixels();
    // From 0 to 1, at a point from (0, 0) at the top left to (1, 1).
    float AlphaAt(Vec2 uv);

    // A canvas's pixels, and the rows of them that the renderer has yet to take.
    Pixels pixels;
    int staleFrom = 0, staleTo = 0;
    // How many copies of it the renderer holds on the graphics card, for which it needs no decoded pixels.
    int onCard = 0;

private:
    static TexturePtr FromFile(std::string name, std::string file, int64_t width, int64_t height);

    std::string name;
    // The PNG or packed picture.
    std::string file;
    int width = 0, height = 0;
};

}  // namespace engine
