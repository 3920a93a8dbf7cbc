#include "engine/render/PackedPixels.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace engine::PackedPixels {
namespace {

constexpr std::string_view kMagic = "PZPX";
// A band this size compresses nearly as well as the whole picture, and a large picture still has enough of
// them to keep every core busy.
constexpr size_t kBandBytes = 256 << 10;
// Compression is paid once, in the content build; decoding does not get slower for it.
constexpr int kLevel = 19;
// Magic, form, width, height, rows per band and the number of bands.
constexpr size_t kHeaderBytes = 4 + 5 * 4;

void PutNumber(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift & 0xff);
}

uint32_t NumberAt(std::string_view file, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(file[at + i]);
    return value;
}

}  // namespace

bool IsPacked(std::string_view file) { return file.starts_with(kMagic); }

std::string Pack(const Pixels& pixels) {
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    const int rowsPerBand = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    const int bandCount = (pixels.height + rowsPerBand - 1) / rowsPerBand;
    std::string header(kMagic), body;
    for (const int number : {kForm, pixels.width, pixels.height, rowsPerBand, bandCount})
        PutNumber(header, static_cast<uint32_t>(number));
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kLevel);
    // Outside a bundle's zip, which checks what it holds, a changed byte would give wrong pixels unseen.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    for (int top = 0; top < pixels.height; top += rowsPerBand) {
        const size_t bytes = std::min(rowsPerBand, pixels.height - top) * rowBytes;
        std::string band(ZSTD_compressBound(bytes), '\0');
        band.resize(ZSTD_compress2(packer.get(), band.data(), band.size(), pixels.At(0, top), bytes));
        PutNumber(header, static_cast<uint32_t>(band.size()));
        body += band;
    }
    return header + body;
}

std::optional<Bands> Read(std::string_view file) {
    if (file.size() < kHeaderBytes || !IsPacked(file) || NumberAt(file, 4) != kForm) return std::nullopt;
    const int64_t width = NumberAt(file, 8), height = NumberAt(file, 12), rowsPerBand = NumberAt(file, 16),
                  bandCount = NumberAt(file, 20);
    if (std::min(width, height) < 1 || std::max(width, height) > Pixels::kLargestSide || rowsPerBand < 1 ||
        bandCount != (height + rowsPerBand - 1) / rowsPerBand || file.size() < kHeaderBytes + bandCount * 4) {
        return std::nullopt;
    }
    Bands bands{static_cast<int>(width), static_cast<int>(height), static_cast<int>(rowsPerBand), {}};
    size_t at = kHeaderBytes + bandCount * 4;
    for (int64_t band = 0; band < bandCount; ++band) {
        const size_t size = NumberAt(file, kHeaderBytes + band * 4);
        if (size > file.size() - at) return std::nullopt;
        bands.bands.push_back(file.substr(at, size));
        at += size;
    }
    if (at != file.size()) return std::nullopt;
    return bands;
}

bool Unpack(const Bands& bands, size_t band, Pixels& into) {
    const int top = static_cast<int>(band) * bands.rowsPerBand;
    const size_t bytes =
        static_cast<size_t>(std::min(bands.rowsPerBand, bands.height - top)) * bands.width * 4;
    const std::string_view packed = bands.bands[band];
    // A band that says it holds another size is damaged, even where it would fit.
    return ZSTD_getFrameContentSize(packed.data(), packed.size()) == bytes &&
           ZSTD_decompress(into.At(0, top), bytes, packed.data(), packed.size()) == bytes;
}

}  // namespace engine::PackedPixels
