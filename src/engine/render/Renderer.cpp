#include "engine/render/Renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Pictures that are not on show are kept for a quick return, up to this much. It has to hold the frames of
// the longest flip-book, or each would be decoded again at every turn, and the map together with the pictures
// of a screen opened from it. Under a software renderer this is memory of the process.
constexpr size_t kSpareBytes = 20 << 20;
constexpr int kOwnPagesFromBytes = 64 << 10;
// Pictures decoded ahead are put on the card for up to this long a frame, so that a screen's many do not hold
// up one frame, yet go as fast as the machine allows. They go in bands of rows of about this size, and one
// band goes in any frame.
constexpr std::chrono::microseconds kAheadTimePerFrame{6000};
constexpr size_t kAheadBandBytes = 1 << 20;
// Until the screen that they were decoded for is shown, they count as on show.
constexpr uint64_t kAheadFramesKept = 30;
constexpr SDL_Color kSurround{0x3B, 0x2E, 0x24, 255};

SDL_BlendMode BlendMode(bool premultiplied) {
    if (!premultiplied) return SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect WholePixels(const Rect& r) {
    const auto round = [](float v) { return static_cast<int>(std::lrint(v)); };
    return {round(r.min.x), round(r.min.y), round(r.max.x) - round(r.min.x), round(r.max.y) - round(r.min.y)};
}

uint8_t Times(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

// A pale, slightly warm grey, which reads as "not now" without looking dirty among colours.
void TurnGray(uint8_t* rgb) {
    const int light = (rgb[0] * 77 + rgb[1] * 150 + rgb[2] * 29) >> 8;
    constexpr int kLift[] = {96, 82, 64};
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(kLift[c] + light * (255 - kLift[c]) / 255);
}

// Giving a large picture's pages back to the system takes a while, which the worker spends instead.
void LetGo(Pixels pixels) {
    if (pixels.bytes.size() >= kOwnPagesFromBytes) Jobs::Post([bytes = std::move(pixels.bytes)] {}, [] {});
}

// The first frames, drawn whole, mark their corner pixel with a shade of the surround of their own.
constexpr int kMarkedFrames = 2;

SDL_Color Mark(int frame) { return {kSurround.r, kSurround.g, static_cast<Uint8>(frame), 255}; }

}  // namespace

Renderer::Renderer(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer) Fail("cannot draw: {}", SDL_GetError());
    // Pictures are large and short-lived. Left to itself, the allocator learns to put such blocks on its
    // heap, where the holes they leave are never given back to the system.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
    premultiplied = SDL_SetRenderDrawBlendMode(renderer, BlendMode(true)) == 0;
    SDL_SetRenderDrawBlendMode(renderer, BlendMode(premultiplied));
}

Renderer::~Renderer() {
    uploads.clear();
    SDL_DestroyRenderer(renderer);
}

Vec2 Renderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
    DrawPasses(list, viewport, std::nullopt, {});
}

void Renderer::Redraw(const DrawList& list, const Rect& viewport, std::span<const Rect> areas,
                      std::span<const Rect> onTargets) {
    DrawPasses(list, viewport, areas, onTargets);
}

void Renderer::DrawPasses(const DrawList& list, const Rect& viewport,
                          std::optional<std::span<const Rect>> areas, std::span<const Rect> onTargets) {
    if (!keepsBuffer && markedFrames == kMarkedFrames) LearnWhetherTheBufferIsKept();
    ++drawCount;
    DecodeNewPictures(list);
    const SDL_Rect area = WholePixels(viewport);
    for (size_t target = 0; const Pass& pass : list) {
        if (pass.target) {
            // A render texture that is new to the card has nothing to draw over.
            const auto kept = uploads.find({pass.target.get(), false, 0});
            const bool drawnOver =
                kept != uploads.end() && !kept->second.source.expired() && target < onTargets.size();
            const std::optional<Rect> part = drawnOver ? std::optional(onTargets[target]) : std::nullopt;
            ++target;
            SDL_SetRenderTarget(renderer, Handle(pass.target, false, 0));
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            if (!part) {
                SDL_RenderClear(renderer);
                DrawPass(pass, {});
            } else if (!part->IsEmpty()) {
                // Cleared to nothing where it changed, which blending would leave as it was.
                const SDL_Rect within = WholePixels(*part);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_RenderSetClipRect(renderer, &within);
                SDL_RenderFillRect(renderer, &within);
                SDL_SetRenderDrawBlendMode(renderer, BlendMode(premultiplied));
                DrawPass(pass, {&within, 1});
            }
            continue;
        }
        const bool onLast = KeepsLastPicture(viewport) && areas;
        SDL_SetRenderTarget(renderer, picture.get());
        SDL_SetRenderDrawColor(renderer, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
        if (!onLast) SDL_RenderClear(renderer);
        SDL_RenderSetViewport(renderer, picture ? nullptr : &area);
        std::vector<SDL_Rect> within;
        for (const Rect& changed : onLast ? *areas : std::span<const Rect>()) {
            within.push_back(WholePixels(changed));
            SDL_RenderSetClipRect(renderer, &within.back());
            SDL_RenderFillRect(renderer, &within.back());
        }
        if (!onLast || !within.empty()) DrawPass(pass, within);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // While a viewport is set, SDL reports touches relative to it rather than to the window.
    SDL_RenderSetViewport(renderer, nullptr);
    if (picture) {
        SDL_SetRenderDrawColor(renderer, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture.get(), nullptr, &area);
    }
    Evict();
}

// A large picture goes in bands of rows, over several frames; it is drawn by nothing until it is all there.
void Renderer::SendDecodedAhead() {
    using Steady = std::chrono::steady_clock;
    for (const Steady::time_point until = Steady::now() + kAheadTimePerFrame; Steady::now() < until;) {
        if (!sending) {
            sending = Texture::NextDecodedAhead(premultiplied);
            if (!sending) return;
            // Those decoded before the first frame could not know how the card blends.
            if (premultiplied) sending->pixels.Premultiply();
            Upload& upload = uploads[{sending.get(), false, 0}];
            upload = Create(sending, sending->Width(), sending->Height());
            ++sending->onCard;
            upload.lastDrawn = drawCount + kAheadFramesKept;
            sentRows = 0;
        }
        const size_t rowBytes = static_cast<size_t>(sending->Width()) * 4;
        SendRows(std::clamp(static_cast<int>(kAheadBandBytes / rowBytes), 1, sending->Height() - sentRows));
    }
}

void Renderer::SendRows(int rows) {
    Pixels& pixels = sending->pixels;
    const SDL_Rect area{0, sentRows, pixels.width, rows};
    SDL_UpdateTexture(uploads[{sending.get(), false, 0}].handle.get(), &area, pixels.At(0, sentRows),
                      pixels.width * 4);
    sentRows += rows;
    if (sentRows < pixels.height) return;
    LetGo(std::exchange(pixels, {}));
    sending = nullptr;
}

// Whether the window's buffer still holds the picture that was presented last when the next one is drawn, as
// it does when the driver copies the picture out rather than handing over another buffer. A change can then
// be drawn onto it; otherwise the display's picture is kept in a texture and copied into the window each
// time, which costs as much again as a small change. Presents of its own to find out would hold up the first
// picture, so the first two pictures tell: with buffers that take turns, the window would hold the mark of
// the last but one.
void Renderer::LearnWhetherTheBufferIsKept() {
    SDL_SetRenderTarget(renderer, nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    uint8_t pixel[4] = {};
    const bool read = SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel, 4) == 0;
    const SDL_Color last = Mark(kMarkedFrames);
    keepsBuffer = read && pixel[0] == last.r && pixel[1] == last.g && pixel[2] == last.b;
    mark.reset();
    // The mark is still there, and the next picture covers it.
    drawnViewport.reset();
}

bool Renderer::KeepsLastPicture(const Rect& viewport) {
    const bool same = drawnViewport == viewport;
    drawnViewport = viewport;
    // Until it is known, every frame is drawn whole, into the window.
    if (!keepsBuffer) return false;
    if (*keepsBuffer || (same && picture)) return same;
    const SDL_Rect area = WholePixels(viewport);
    picture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    std::max(area.w, 1), std::max(area.h, 1)),
                  SDL_DestroyTexture);
    if (!picture) Fail("cannot draw: {}", SDL_GetError());
    // Shown pixel for pixel, and as it is: the surround beneath is already in it.
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    return false;
}

// A screen that opens brings several pictures at once. One after another, their decoding would hold up the
// frame for a long time, so the pictures that are shown for the first time are decoded side by side.
void Renderer::DecodeNewPictures(const DrawList& list) {
    std::vector<Texture*> waiting;
    for (const Pass& pass : list) {
        for (const Batch& batch : pass.batches) {
            Texture* texture = batch.texture.get();
            if (!texture || !texture->IsFile() || !texture->pixels.bytes.empty()) continue;
            const auto upload = uploads.find({texture, batch.gray, batch.shrink});
            if (upload != uploads.end() && !upload->second.source.expired()) continue;
            if (std::ranges::find(waiting, texture) == waiting.end()) waiting.push_back(texture);
        }
    }
    if (waiting.size() > 1)
        Jobs::SideBySide(waiting.size(), [&](size_t index) { waiting[index]->Prepare(); });
}

// Within the areas only, if there are any.
void Renderer::DrawPass(const Pass& pass, std::span<const SDL_Rect> areas) {
    vertices = pass.vertices;
    if (premultiplied) {
        for (Vertex& vertex : vertices) {
            Color32& c = vertex.color;
            for (uint8_t* channel : {&c.r, &c.g, &c.b}) *channel = Times(*channel, c.a);
        }
    }
    for (size_t first = indices.size() / 6 * 4; first < vertices.size(); first += 4) {
        for (const int corner : Mesh::kQuadTriangles) indices.push_back(static_cast<int>(first) + corner);
    }

    const Vertex* next = vertices.data();
    for (const Batch& batch : pass.batches) {
        SDL_Texture* handle = batch.texture ? Handle(batch.texture, batch.gray, batch.shrink) : nullptr;
        const int count = static_cast<int>(batch.vertexCount);
        const auto draw = [&](SDL_Rect clip, const SDL_Rect* within) {
            if (within && !SDL_IntersectRect(&clip, within, &clip)) return;
            if (SDL_RectEmpty(&clip)) return;
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_RenderGeometryRaw(renderer, handle, &next->position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&next->color), sizeof(Vertex),
                                  &next->uv.x, sizeof(Vertex), count, indices.data(), count / 4 * 6,
                                  sizeof(int));
        };
        if (areas.empty()) {
            draw(WholePixels(batch.clip), nullptr);
        } else if (count > 0) {
            // Only within the areas that the batch reaches.
            Rect around{next->position, next->position};
            for (const Vertex* vertex = next; vertex != next + count; ++vertex)
                around.Include(vertex->position);
            const SDL_Rect reach = WholePixels({{std::floor(around.min.x) - 1, std::floor(around.min.y) - 1},
                                                {std::ceil(around.max.x) + 1, std::ceil(around.max.y) + 1}});
            SDL_Rect clip = WholePixels(batch.clip);
            if (SDL_IntersectRect(&clip, &reach, &clip)) {
                for (const SDL_Rect& within : areas) draw(clip, &within);
            }
        }
        next += count;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Renderer::Present() {
    if (!keepsBuffer && markedFrames < kMarkedFrames) {
        // A picture of one pixel, drawn as the others are: a point would cost the software renderer a shader
        // of its own to compile in the first frame.
        if (!mark) {
            mark.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
                       SDL_DestroyTexture);
            SDL_SetTextureBlendMode(mark.get(), BlendMode(premultiplied));
            SDL_SetTextureScaleMode(mark.get(), SDL_ScaleModeLinear);
        }
        const SDL_Color shade = Mark(++markedFrames);
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_UpdateTexture(mark.get(), nullptr, &shade, 4);
        SDL_RenderCopy(renderer, mark.get(), nullptr, &corner);
    }
    SDL_RenderPresent(renderer);
}

Pixels Renderer::ReadPixels() const {
    const Vec2 size = OutputSize();
    Pixels pixels = Pixels::Blank(static_cast<int>(size.x), static_cast<int>(size.y));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(),
                             pixels.width * 4) != 0) {
        Fail("cannot read the picture back: {}", SDL_GetError());
    }
    return pixels;
}

SDL_Texture* Renderer::Handle(const TexturePtr& texture, bool gray, int shrink) {
    if (texture == sending) SendRows(texture->Height() - sentRows);
    // Pixels in the card's form cannot be turned gray or shrunk.
    if (texture->pixels.premultiplied && (gray || shrink > 0 || !premultiplied)) texture->pixels = {};
    Upload& upload = uploads[{texture.get(), gray && texture->IsFile(), shrink}];
    const bool isNew = upload.source.expired();
    if (isNew) {
        const int width = std::max(texture->Width() >> shrink, 1),
                  height = std::max(texture->Height() >> shrink, 1);
        upload = Create(texture, width, height);
        ++texture->onCard;
        if (texture->IsFile()) {
            Pixels pixels = texture->TakePixels();
            if (shrink > 0) LetGo(std::exchange(pixels, pixels.Shrunk(width, height)));
            Send(upload, std::move(pixels), 0, gray);
        }
    }
    if (!texture->IsFile() && !texture->IsRenderTarget()) {
        const int from = isNew ? 0 : texture->staleFrom,
                  to = isNew ? std::min(texture->blankFrom, texture->Height()) : texture->staleTo;
        if (from < to) {
            const uint8_t* rows = texture->pixels.At(0, from);
            Send(upload, {texture->Width(), to - from, {rows, rows + (to - from) * texture->Width() * 4}},
                 from, false);
        }
        texture->staleFrom = texture->staleTo = 0;
    }
    upload.lastDrawn = drawCount;
    return upload.handle.get();
}

Renderer::Upload Renderer::Create(const TexturePtr& texture, int width, int height) const {
    const int access = texture->IsRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!handle) Log::Error("A texture of {}x{} cannot be made: {}", width, height, SDL_GetError());
    SDL_SetTextureBlendMode(handle, BlendMode(premultiplied));
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return {{handle, SDL_DestroyTexture}, texture, static_cast<size_t>(width) * height * 4};
}

void Renderer::Send(const Upload& upload, Pixels pixels, int top, bool gray) const {
    for (uint8_t *p = pixels.bytes.data(), *end = p + pixels.bytes.size(); p < end && gray; p += 4)
        TurnGray(p);
    if (premultiplied) pixels.Premultiply();
    const SDL_Rect area{0, top, pixels.width, pixels.height};
    SDL_UpdateTexture(upload.handle.get(), &area, pixels.bytes.data(), pixels.width * 4);
    LetGo(std::move(pixels));
}

void Renderer::Forget(std::map<UploadKey, Upload>::iterator upload) {
    if (const TexturePtr texture = upload->second.source.lock()) --texture->onCard;
    // Its pixels are still there, and it is sent again from the start.
    if (upload->first == UploadKey{sending.get(), false, 0}) sending = nullptr;
    uploads.erase(upload);
}

void Renderer::DropTextures() {
    while (!uploads.empty()) Forget(uploads.begin());
    picture.reset();
    drawnViewport.reset();
}

void Renderer::Evict() {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.source.expired(); });
    size_t spare = 0;
    for (const auto& [key, upload] : uploads) spare += upload.lastDrawn >= drawCount ? 0 : upload.bytes;
    while (spare > kSpareBytes) {
        const auto oldest =
            std::ranges::min_element(uploads, {}, [](const auto& e) { return e.second.lastDrawn; });
        spare -= oldest->second.bytes;
        Forget(oldest);
    }
}

}  // namespace engine
