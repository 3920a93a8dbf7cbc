#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

// Pictures as the content build stores them in bundles: rows of red, green, blue and alpha, as PNG would give
// them, in bands that are each compressed on their own. They decode many times faster than PNG, and the bands
// of one picture can be decoded on several cores at once.
namespace engine::PackedPixels {

// Changes whenever the form does, so that the content build packs its pictures again.
inline constexpr int kForm = 1;

bool IsPacked(std::string_view file);
std::string Pack(const Pixels& pixels);

struct Bands {
    int width = 0, height = 0, rowsPerBand = 0;
    std::vector<std::string_view> bands;
};

// The size and the bands of a packed picture, which stay in `file`; none when it is damaged.
std::optional<Bands> Read(std::string_view file);
// Fills the rows of one band into pixels of the picture's size. False when the band is damaged.
bool Unpack(const Bands& bands, size_t band, Pixels& into);

}  // namespace engine::PackedPixels
