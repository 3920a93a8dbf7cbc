#include "engine/platform/Window.h"

#include <dlfcn.h>
#include <limits.h>

#include <algorithm>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Leaves room for the title bar.
constexpr float kPartOfDesktop = 0.92f;

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vec2 FitInto(Vec2 shape, Vec2 room) {
    const Vec2 size = shape * std::min(room.x / shape.x, room.y / shape.y);
    return {std::round(size.x), std::round(size.y)};
}

// The desktop's own units, each of which is several pixels on a dense display.
Vec2 SizeInPoints(SDL_Window* window) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return ToVec2(width, height);
}

// The graphics driver is the largest part of making a window: it brings a compiler for its shaders, and
// loading it takes tens of milliseconds. It is loaded on a thread of its own while SDL connects to the
// display, and SDL then finds it there. These are the names of the common OpenGL dispatch and of Mesa, whose
// drivers are one file under their several names; where they are not, nothing is found and nothing is lost.
void LoadDriverAhead() {
    std::thread([] {
        constexpr int kHow = RTLD_NOW | RTLD_LOCAL;
        dlopen("libGL.so.1", kHow);
        void* mesa = dlopen("libGLX_mesa.so.0", kHow);
        char folder[PATH_MAX] = {};
        if (mesa && dlinfo(mesa, RTLD_DI_ORIGIN, folder) == 0)
            dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), kHow);
    }).detach();
}

std::shared_ptr<void> StartVideo(bool offscreen) {
    if (!offscreen &&
        (Setting("DISPLAY") + Setting("WAYLAND_DISPLAY") + Setting("SDL_VIDEODRIVER")).empty()) {
        Fail("there is no display to open a window on");
    }
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Without this a composition of more than 31 bytes comes in pieces, each replacing the one before.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!offscreen) {
        // SDL opens a library of its own as it starts, which would wait for the driver.
        SDL_Init(0);
        LoadDriverAhead();
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("the display cannot be opened: {}", SDL_GetError());
    std::shared_ptr<void> library(nullptr, [](void*) { SDL_Quit(); });
    // SDL falls back on a driver that shows nothing.
    if (!offscreen && Setting("SDL_VIDEODRIVER").empty() &&
        SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        Fail("the display cannot be opened");
    }
    SDL_StopTextInput();
    return library;
}

void PostKey(const SDL_Keysym& pressed) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}};
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym) Input::Post({.kind = Kind::Key, .key = key});
    }
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        Input::Post({.kind = Kind::Text, .text = pasted.get()});
    }
}

}  // namespace

Window::Window(const Options& options, const std::function<void(Vec2 pixelSize)>& meanwhile)
    : library(StartVideo(options.offscreen)) {
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = ToVec2(desktop.w, desktop.h);
    Vec2 size = options.size.value_or(FitInto(options.shape, room * kPartOfDesktop));
    // A window that hangs off the desktop cannot be played, so one too large keeps its shape and shrinks.
    if (!options.offscreen && (size.x > room.x || size.y > room.y)) {
        const Vec2 asked = size;
        size = FitInto(asked, room * kPartOfDesktop);
        Log::Warning("a window of {}x{} does not fit on the desktop of {}x{}; it opens at {}x{}", asked.x,
                     asked.y, desktop.w, desktop.h, size.x, size.y);
    }
    if (meanwhile) meanwhile(size);
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (window) break;
        SDL_Window* made = SDL_CreateWindow(
            options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
            static_cast<int>(size.y), drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (made) window.reset(made, SDL_DestroyWindow);
    }
    if (!window) Fail("the window cannot be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), 120, 120);
    iconFile = options.iconFile;
    renderer = std::make_unique<Renderer>(window.get());
}

Window::~Window() = default;

Vec2 Window::PixelSize() const { return renderer->OutputSize(); }

Rect Window::Viewport() const {
    const Vec2 size = FitInto(Screen::Size(), PixelSize());
    const Vec2 spare = (PixelSize() - size) / 2;
    const Vec2 corner{std::floor(spare.x), std::floor(spare.y)};
    return {corner, corner + size};
}

// From a point of the window, which runs from (0, 0) to (1, 1).
Vec2 Window::ToScreen(Vec2 fromTopLeft) const {
    const Rect viewport = Viewport();
    const Vec2 inView = (fromTopLeft * PixelSize() - viewport.min) * (Screen::Height() / viewport.Size().y);
    return {inView.x, Screen::Height() - inView.y};
}

bool Window::Poll() {
    FollowWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Translate(event);
    }
    return true;
}

void Window::WaitForInput(double seconds) {
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
}

void Window::Translate(const SDL_Event& event) {
    const auto postMouse = [this](Kind kind, int x, int y) {
        const Vec2 size = SizeInPoints(window.get());
        Input::Post({kind, ToScreen(ToVec2(x, y) * Vec2{1 / size.x, 1 / size.y})});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: postMouse(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            postMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                      event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            Input::Post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY - event.wheel.preciseX});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateTouch(event); break;
        case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_TEXTEDITING: Input::Post({.kind = Kind::Composition, .text = event.edit.text}); break;
        case SDL_TEXTEDITING_EXT:
            Input::Post({.kind = Kind::Composition, .text = event.editExt.text});
            SDL_free(event.editExt.text);
            break;
        case SDL_KEYDOWN: PostKey(event.key.keysym); break;
        case SDL_RENDER_DEVICE_RESET: renderer->DropTextures(); [[fallthrough]];
        case SDL_RENDER_TARGETS_RESET:
        case SDL_WINDOWEVENT: damaged = true; break;
    }
}

void Window::TranslateTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    auto finger = std::ranges::find(fingers, std::optional(touch.fingerId));
    if (finger == fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::ranges::find(fingers, std::optional<int64_t>());
        if (finger == fingers.end()) finger = fingers.emplace(finger);
        *finger = touch.fingerId;
    }
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                      : event.type == SDL_FINGERUP ? Kind::Up
                                                   : Kind::Move;
    Input::Post({kind, ToScreen({touch.x, touch.y}), static_cast<int>(finger - fingers.begin())});
    if (kind == Kind::Up) finger->reset();
}

void Window::FollowWishes() {
    if (Screen::KeepsAwake() == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        Screen::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    const InputField* field = Input::Focused();
    if ((field != nullptr) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();

    // Tells the input method where to put its list of candidates.
    const Rect viewport = Viewport();
    const Rect box = Camera::Main()->View(viewport.Size())(field->GetNode()->WorldRect());
    const float pointsPerPixel = SizeInPoints(window.get()).y / PixelSize().y;
    const auto points = [=](float pixels) { return static_cast<int>(pixels * pointsPerPixel); };
    const SDL_Rect area{points(viewport.min.x + box.min.x), points(viewport.max.y - box.max.y),
                        points(box.Size().x), points(box.Size().y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

bool Window::Draw() {
    // The icon is read once the first picture is up, which has no need of it.
    if (!iconFile.empty() && ShowsSomething()) {
        if (SDL_Surface* icon = IMG_Load(std::exchange(iconFile, {}).c_str())) {
            SDL_SetWindowIcon(window.get(), icon);
            SDL_FreeSurface(icon);
        }
    }
    renderer->SendDecodedAhead();
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return false;
    const Rect viewport = Viewport();
    Painter::PaintScene(next, viewport.Size());
    const bool whole = std::exchange(damaged, false);
    if (!whole && next == shown) return false;
    // A decoration that moves changes a small part of the picture, and only that part is drawn again.
    const std::optional<std::vector<Rect>> changed =
        whole ? std::nullopt : ChangedAreas(shown, next, viewport.Size());
    // A render texture that changed is drawn again even where nothing shows it now, for when something does.
    const std::vector<Rect> onTargets = changed ? ChangedOnTargets(shown, next) : std::vector<Rect>();
    std::swap(next, shown);
    if (changed && changed->empty() && std::ranges::all_of(onTargets, &Rect::IsEmpty)) return false;
    changed ? renderer->Redraw(shown, viewport, *changed, onTargets) : renderer->Draw(shown, viewport);
    renderer->Present();
    return true;
}

bool Window::ShowsSomething() const {
    return std::ranges::any_of(shown, [](const Pass& pass) { return !pass.target && !pass.batches.empty(); });
}

Pixels Window::Capture() {
    // What is drawn here is not what the next frame changes.
    damaged = true;
    Painter::PaintScene(next, Viewport().Size());
    renderer->Draw(next, Viewport());
    return renderer->ReadPixels();
}

void Window::SaveCapture(const std::string& path) {
    Pixels pixels = Capture();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_BGR888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        Fail("{} cannot be written: {}", path, SDL_GetError());
}

}  // namespace engine
