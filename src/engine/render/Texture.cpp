#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"
#include "engine/render/PackedPixels.h"

namespace engine {
namespace {

// A window that draws nothing, such as one that is minimised, puts nothing on the graphics card, and what
// waits for that goes on after this many frames all the same.
constexpr int kFramesToWaitForTheCard = 30;

void MultiplyByOpacity(uint8_t* from, uint8_t* to) {
    for (uint8_t* p = from; p < to; p += 4) {
        if (p[3] == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
    }
}

std::optional<Pixels> DecodePng(std::string_view png) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    Surface surface(IMG_LoadTyped_RW(stream, true, "PNG"), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Pixels pixels = Pixels::Blank(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(pixels.At(0, y), static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    surface->w * 4);
    }
    return pixels;
}

int64_t BigEndianAt(std::string_view bytes, size_t at) {
    int64_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// Pictures decoded in the background, handed over from the worker, and whether all of them have come.
struct Arrivals {
    std::mutex lock;
    std::vector<std::pair<TexturePtr, Pixels>> pictures;
    bool done = false;
};

// Pictures decoded ahead, which the renderer takes a few at a time and puts on the graphics card, and what
// waits for each lot to be there.
class DecodedAhead : public Service {
public:
    void Add(std::vector<TexturePtr> textures, std::shared_ptr<Arrivals> arrivals, Action then) {
        lots.push_back({std::move(textures), std::move(arrivals), std::move(then), kFramesToWaitForTheCard});
    }

    // The renderer takes a picture's pixels once they are all on the card.
    TexturePtr Next() {
        for (const Lot& lot : lots) {
            for (const TexturePtr& texture : lot.textures) {
                if (!texture->pixels.bytes.empty() && !texture->onCard) return texture;
            }
        }
        return nullptr;
    }

    void BeginFrame() override {
        std::vector<Action> due;
        std::erase_if(lots, [&](Lot& lot) {
            if (!TakeArrived(*lot.arrivals)) return false;
            const bool sent = std::ranges::all_of(
                lot.textures, [](const TexturePtr& t) { return t->pixels.bytes.empty(); });
            if (!sent && --lot.framesLeft > 0) return false;
            // Pixels in the card's form would come out wrong in any other use.
            for (const TexturePtr& texture : lot.textures) {
                if (!texture->onCard && texture->pixels.premultiplied) texture->pixels = {};
            }
            if (lot.then) due.push_back(std::move(lot.then));
            return true;
        });
        for (const Action& then : due) Log::Guard(then);
    }

    bool premultiply = false;
    // Whether a frame has been drawn yet.
    bool drawing = false;

private:
    struct Lot {
        std::vector<TexturePtr> textures;
        std::shared_ptr<Arrivals> arrivals;
        Action then;
        int framesLeft = 0;
    };

    // The pixels are put in place on the main thread, which may have drawn one of these pictures meanwhile.
    // True once all have come.
    static bool TakeArrived(Arrivals& arrivals) {
        const std::scoped_lock held(arrivals.lock);
        for (auto& [texture, pixels] : std::exchange(arrivals.pictures, {})) {
            if (texture->pixels.bytes.empty() && !texture->onCard) texture->pixels = std::move(pixels);
        }
        return arrivals.done;
    }

    std::vector<Lot> lots;
};

}  // namespace

Pixels Pixels::Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
}

std::optional<Pixels> Pixels::Decode(std::string_view file) {
    if (!PackedPixels::IsPacked(file)) return DecodePng(file);
    const std::optional<PackedPixels::Bands> bands = PackedPixels::Read(file);
    if (!bands) return std::nullopt;
    Pixels pixels = Blank(bands->width, bands->height);
    for (size_t band = 0; band < bands->bands.size(); ++band) {
        if (!PackedPixels::Unpack(*bands, band, pixels)) return std::nullopt;
    }
    return pixels;
}

std::vector<std::optional<Pixels>> Pixels::DecodeSideBySide(const std::vector<std::string_view>& files,
                                                            bool premultiply) {
    // A piece is a band of a packed picture, or a whole PNG, whose rows cannot be found without those above.
    // The PNGs go first, so that none of them is left to run on alone after the short bands.
    struct Piece {
        size_t file, band;
    };
    std::vector<std::optional<Pixels>> decoded(files.size());
    std::vector<std::optional<PackedPixels::Bands>> bands(files.size());
    std::vector<Piece> pieces, packedPieces;
    for (size_t i = 0; i < files.size(); ++i) {
        if (PackedPixels::IsPacked(files[i]) && (bands[i] = PackedPixels::Read(files[i]))) {
            decoded[i] = Blank(bands[i]->width, bands[i]->height);
            for (size_t band = 0; band < bands[i]->bands.size(); ++band) packedPieces.push_back({i, band});
        } else if (!PackedPixels::IsPacked(files[i])) {
            pieces.push_back({i, 0});
        }
    }
    pieces.insert(pieces.end(), packedPieces.begin(), packedPieces.end());
    // Bands of one picture may fail on several threads at once.
    std::vector<std::atomic<bool>> damaged(files.size());
    Jobs::SideBySide(pieces.size(), [&](size_t index) {
        const auto [file, band] = pieces[index];
        if (!bands[file]) {
            decoded[file] = DecodePng(files[file]);
            if (decoded[file] && premultiply) decoded[file]->Premultiply();
            return;
        }
        Pixels& pixels = *decoded[file];
        if (!PackedPixels::Unpack(*bands[file], band, pixels)) damaged[file] = true;
        const int top = static_cast<int>(band) * bands[file]->rowsPerBand,
                  bottom = std::min(top + bands[file]->rowsPerBand, pixels.height);
        if (premultiply) MultiplyByOpacity(pixels.At(0, top), pixels.At(0, bottom - 1) + pixels.width * 4);
    });
    for (size_t i = 0; i < files.size(); ++i) {
        if (damaged[i]) decoded[i].reset();
        if (decoded[i] && bands[i]) decoded[i]->premultiplied = premultiply;
    }
    return decoded;
}

Pixels Pixels::Shrunk(int newWidth, int newHeight) const {
    Pixels small = Blank(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight, bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth, right = std::max(left + 1, (x + 1) * width / newWidth);
            // Colours are weighted by their opacity, or what cannot be seen would tint the edges.
            uint64_t sum[4] = {};
            for (int row = top; row < bottom; ++row) {
                for (const uint8_t* pixel = At(left, row); pixel <= At(right - 1, row); pixel += 4) {
                    for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
                    sum[3] += pixel[3];
                }
            }
            uint8_t* out = small.At(x, y);
            for (int c = 0; c < 3 && sum[3] > 0; ++c) out[c] = static_cast<uint8_t>(sum[c] / sum[3]);
            out[3] = static_cast<uint8_t>(sum[3] / ((bottom - top) * (right - left)));
        }
    }
    return small;
}

void Pixels::Premultiply() {
    if (!premultiplied) MultiplyByOpacity(bytes.data(), bytes.data() + bytes.size());
    premultiplied = true;
}

TexturePtr Texture::FromPng(std::string name, std::string png) {
    constexpr size_t kWidthAt = 16, kHeightAt = 20, kHeaderEnd = 24;
    const bool isPng = png.size() > kHeaderEnd && png.starts_with("\x89PNG");
    const int64_t width = isPng ? BigEndianAt(png, kWidthAt) : 0,
                  height = isPng ? BigEndianAt(png, kHeightAt) : 0;
    if (!isPng) Log::Error("The picture {} is missing or is no PNG", name);
    return isPng ? FromFile(std::move(name), std::move(png), width, height) : nullptr;
}

TexturePtr Texture::FromPacked(std::string name, std::string packed) {
    const std::optional<PackedPixels::Bands> bands = PackedPixels::Read(packed);
    if (!bands) Log::Error("The picture {} is damaged", name);
    return bands ? FromFile(std::move(name), std::move(packed), bands->width, bands->height) : nullptr;
}

TexturePtr Texture::FromFile(std::string name, std::string file, int64_t width, int64_t height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Pixels::kLargestSide) {
        Log::Error("The picture {} is missing or is no PNG", name);
        return nullptr;
    }
    TexturePtr texture = RenderTarget(static_cast<int>(width), static_cast<int>(height));
    texture->name = std::move(name);
    texture->file = std::move(file);
    return texture;
}

TexturePtr Texture::Canvas(int width, int height) {
    TexturePtr texture = RenderTarget(width, height);
    texture->pixels = Pixels::Blank(width, height);
    texture->blankFrom = height;
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    return texture;
}

bool Texture::Prepare() {
    if (!pixels.bytes.empty()) return true;
    std::optional<Pixels> decoded = Pixels::Decode(file);
    if (!decoded) Log::Error("The picture {} is damaged", name);
    pixels = decoded ? std::move(*decoded) : Pixels::Blank(width, height);
    return decoded.has_value();
}

void Texture::DecodeAhead(const std::vector<TexturePtr>& textures, Action then) {
    std::vector<TexturePtr> waiting;
    for (const TexturePtr& texture : textures) {
        if (!texture || !texture->IsFile() || !texture->pixels.bytes.empty() || texture->onCard) continue;
        if (std::ranges::find(waiting, texture) == waiting.end()) waiting.push_back(texture);
    }
    DecodedAhead& ahead = Registry::Get<DecodedAhead>();
    // Before the first frame nothing is on show that waiting would keep moving: the first screen is built at
    // once, and its pictures are decoded side by side as it is first drawn.
    if (waiting.empty() || (!Run::IsHeadless() && !ahead.drawing)) {
        if (then) then();
        return;
    }
    // A run with no display draws nothing, so it decodes nothing, but it waits for the worker all the same,
    // as a window waits for the pictures.
    const bool decodes = !Run::IsHeadless();
    const bool premultiply = ahead.premultiply;
    auto arrivals = std::make_shared<Arrivals>();
    auto sources = std::make_shared<std::vector<TexturePtr>>(waiting);
    ahead.Add(std::move(waiting), arrivals, std::move(then));
    // The last hold on the pictures is let go on the main thread.
    Jobs::Post(
        [sources, arrivals, premultiply, decodes] {
            std::vector<std::string_view> files;
            for (const TexturePtr& texture : decodes ? *sources : std::vector<TexturePtr>())
                files.push_back(texture->file);
            std::vector<std::optional<Pixels>> pixels = Pixels::DecodeSideBySide(files, premultiply);
            const std::scoped_lock held(arrivals->lock);
            for (size_t i = 0; i < pixels.size(); ++i) {
                if (pixels[i]) arrivals->pictures.emplace_back((*sources)[i], std::move(*pixels[i]));
            }
            arrivals->done = true;
        },
        [sources] {});
}

TexturePtr Texture::NextDecodedAhead(bool premultiplied) {
    DecodedAhead& ahead = Registry::Get<DecodedAhead>();
    ahead.premultiply = premultiplied;
    ahead.drawing = true;
    return ahead.Next();
}

Pixels Texture::TakePixels() {
    Prepare();
    return std::exchange(pixels, {});
}

float Texture::AlphaAt(Vec2 uv) {
    if (IsRenderTarget()) return 1;
    Prepare();
    const Vec2 at = uv * Size();
    const int x = std::clamp(static_cast<int>(at.x), 0, width - 1),
              y = std::clamp(static_cast<int>(at.y), 0, height - 1);
    return static_cast<float>(pixels.At(x, y)[3]) / 255;
}

}  // namespace engine
