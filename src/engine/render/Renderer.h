#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Draws draw lists into a window. It keeps the pictures in use on the graphics card, and lets the others go.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Vec2 OutputSize() const;
    // The display's pass goes into the viewport, which is in pixels from the window's top left.
    void Draw(const DrawList& list, const Rect& viewport);
    // Draws the display's pass again only within these areas of it, over the picture that was drawn last, and
    // each render texture only within its own area of `onTargets` (see ChangedOnTargets), or all of it if
    // none is given.
    void Redraw(const DrawList& list, const Rect& viewport, std::span<const Rect> areas,
                std::span<const Rect> onTargets = {});
    void Present();
    // Puts some of the pictures decoded ahead on the graphics card. It is done every frame, drawn or not.
    void SendDecodedAhead();
    // What was drawn, before it is presented.
    Pixels ReadPixels() const;
    // Forgets every uploaded picture, as is needed once the graphics device has been reset.
    void DropTextures();

private:
    struct Upload {
        std::shared_ptr<SDL_Texture> handle;
        std::weak_ptr<Texture> source;
        size_t bytes = 0;
        uint64_t lastDrawn = 0;
    };

    void SendRows(int rows);
    void DecodeNewPictures(const DrawList& list);
    void DrawPasses(const DrawList& list, const Rect& viewport, std::optional<std::span<const Rect>> areas,
                    std::span<const Rect> onTargets);
    void LearnWhetherTheBufferIsKept();
    // Whether the display's last picture, in that area, is there to draw on.
    bool KeepsLastPicture(const Rect& viewport);
    void DrawPass(const Pass& pass, std::span<const SDL_Rect> areas);
    SDL_Texture* Handle(const TexturePtr& texture, bool gray, int shrink);
    Upload Create(const TexturePtr& texture, int width, int height) const;
    void Send(const Upload& upload, Pixels pixels, int top, bool gray) const;
    using UploadKey = std::tuple<const Texture*, bool, int>;
    void Forget(std::map<UploadKey, Upload>::iterator upload);
    void Evict();

    SDL_Renderer* renderer;
    // Colours multiplied by their opacity blend without dark fringes; only the software renderer cannot.
    bool premultiplied;
    std::map<UploadKey, Upload> uploads;
    // The window's own buffer keeps the display's picture from one frame to the next; if not, this does.
    // Unknown for the first frames.
    std::optional<bool> keepsBuffer;
    int markedFrames = 0;
    std::shared_ptr<SDL_Texture> mark;
    std::shared_ptr<SDL_Texture> picture;
    std::optional<Rect> drawnViewport;
    uint64_t drawCount = 0;
    // The picture decoded ahead that is being put on the card, and how many of its rows are there.
    TexturePtr sending;
    int sentRows = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
