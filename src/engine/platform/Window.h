#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;
struct Pixels;

// The window that shows the scene, and whose mouse, touches and keys become the engine's input.
class Window {
public:
    struct Options {
        std::string title;
        std::string iconFile;
        // The largest window of this shape that fits the desktop, unless there is a size. A size too large
        // for the desktop keeps its shape and shrinks to fit.
        Vec2 shape{750, 1334};
        std::optional<Vec2> size;
        // Draws with the real renderer, but needs no display.
        bool offscreen = false;
    };

    // Throws when there is no display. What is to be done meanwhile runs once the size in pixels is known
    // and before the window is made, which is the slow part, so that loading can go on at the same time.
    explicit Window(const Options& options, const std::function<void(Vec2 pixelSize)>& meanwhile = {});
    ~Window();

    Vec2 PixelSize() const;
    // Passes on what has happened. False once the player, or a signal, has asked to quit.
    bool Poll();
    // Returns as soon as something happens, or after that long.
    void WaitForInput(double seconds);
    // Shows the scene. False when there was no need, as it looks exactly as it did.
    bool Draw();
    // Whether the picture on the display has anything in it.
    bool ShowsSomething() const;
    Pixels Capture();
    void SaveCapture(const std::string& path);

private:
    Rect Viewport() const;
    Vec2 ToScreen(Vec2 fromTopLeft) const;
    void Translate(const SDL_Event& event);
    void TranslateTouch(const SDL_Event& event);
    void FollowWishes();

    std::shared_ptr<void> library;
    std::shared_ptr<SDL_Window> window;
    std::unique_ptr<Renderer> renderer;
    DrawList shown, next;
    bool damaged = true;
    // Until it is set.
    std::string iconFile;
    // By the engine's finger number; none for a number that is free.
    std::vector<std::optional<int64_t>> fingers;
};

}  // namespace engine
