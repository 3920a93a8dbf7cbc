#include "engine/render/PackedPixels.h"

#include "engine/core/Files.h"
#include "engine/core/Run.h"
#include "engine/render/Texture.h"
#include "support/engine/Pictures.h"
#include "support/engine/TestRun.h"

using namespace engine;

namespace {

// Colours and opacities that change from pixel to pixel, so that a band out of place or a wrong row shows.
Pixels Gradient(int width, int height) {
    Pixels pixels = Pixels::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = pixels.At(x, y);
            p[0] = static_cast<uint8_t>(x * 7 + y), p[1] = static_cast<uint8_t>(y * 3), p[2] = 200;
            p[3] = static_cast<uint8_t>(x + 2 * y);
        }
    }
    return pixels;
}

std::string Packed(const std::string& png) { return PackedPixels::Pack(*Pixels::Decode(png)); }

TEST(PackedPixels, DecodesToThePixelsOfThePngItIsMadeFromStraightAndPremultiplied) {
    const std::string content = Paths::BuiltContent();
    // Drawings of the content, with soft edges over clear ground, in many bands with a short last one; and
    // pictures of a single pixel and a single band.
    std::vector<std::pair<std::string, std::string>> pngs = {
        {"a figure", *ReadFile(content + "/Story/Texture/Role/popo/popo_layers.png")},
        {"a scene", *ReadFile(content + "/Story/Texture/CG/letter.png")},
        {"the icon", *ReadFile(content + "/icon.png")},
        {"one pixel", ToPng(Gradient(1, 1))},
        {"one band", ToPng(Gradient(5, 300))},
    };
    for (const auto& [name, png] : pngs) {
        SCOPED_TRACE(name);
        const Pixels straight = *Pixels::Decode(png);
        Pixels premultiplied = straight;
        premultiplied.Premultiply();
        const std::string packed = Packed(png);

        const std::optional<Pixels> alone = Pixels::Decode(packed);
        ASSERT_TRUE(alone);
        EXPECT_EQ(alone->width, straight.width);
        EXPECT_EQ(alone->height, straight.height);
        EXPECT_TRUE(alone->bytes == straight.bytes);
        for (const bool premultiply : {false, true}) {
            const Pixels& expected = premultiply ? premultiplied : straight;
            // The PNG beside it takes the other way through.
            const auto both = Pixels::DecodeSideBySide({packed, png}, premultiply);
            for (const std::optional<Pixels>& decoded : both) {
                ASSERT_TRUE(decoded);
                EXPECT_EQ(decoded->premultiplied, premultiply);
                EXPECT_TRUE(decoded->bytes == expected.bytes) << "premultiplied " << premultiply;
            }
        }
    }
}

TEST(PackedPixels, ADamagedPictureDecodesToNothingAndItsNeighboursStillDecode) {
    TestRun run;
    // Three bands of rows.
    const std::string whole = PackedPixels::Pack(Gradient(300, 500));
    ASSERT_EQ(PackedPixels::Read(whole)->bands.size(), 3);
    // With one of the numbers in its head changed.
    const auto told = [&](size_t at, uint32_t number) {
        std::string file = whole;
        for (size_t i = 0; i < 4; ++i) file.at(at + i) = static_cast<char>(number >> (8 * i));
        return file;
    };
    std::string changed = whole;
    changed[whole.size() / 2] ^= 0x20;
    const struct {
        const char* damage;
        std::string file;
        // Whether it is found only as it is decoded.
        bool sizeKnown;
    } cases[] = {
        {"cut in its head", whole.substr(0, 20), false},
        {"cut in its last band", whole.substr(0, whole.size() - 10), false},
        {"one byte more", whole + "x", false},
        {"another form", told(4, PackedPixels::kForm + 1), false},
        {"no width", told(8, 0), false},
        // Its bands are as many, and the last one comes out a row short.
        {"a row more", told(12, 501), true},
        {"a band more", told(20, 4), false},
        {"a byte changed in its middle band", changed, true},
    };
    for (const auto& [damage, file, sizeKnown] : cases) {
        SCOPED_TRACE(damage);
        EXPECT_FALSE(Pixels::Decode(file));
        const auto decoded = Pixels::DecodeSideBySide({file, whole}, true);
        EXPECT_FALSE(decoded[0]);
        EXPECT_TRUE(decoded[1]);
        const TexturePtr texture = Texture::FromPacked(damage, file);
        EXPECT_EQ(texture != nullptr, sizeKnown);
        if (texture) {
            EXPECT_FALSE(texture->Prepare());
        }
    }
}

}  // namespace
