#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Run.h"
#include "engine/platform/Host.h"
#include "engine/scene/Node.h"

namespace engine {
class Window;
}

// Runs the whole game with no display on a virtual clock, and plays it through the real input queue.
//
// A path is names joined by "/", each searched among the shown nodes below the one before. `Name[2]` is the
// third of that name, and `"text"` is the node that shows exactly that text. What cannot be done throws.
class Driver {
public:
    static constexpr float kTimeout = 10;
    static constexpr const char* kUsualClock = "2026-05-07T13:30";

    // From a local time written like that to milliseconds since 1970.
    static int64_t ParseClock(const std::string& text);

    // With no data folder, the save goes to one of its own that is removed afterwards.
    explicit Driver(engine::RunOptions options = {});
    ~Driver();

    void Frames(int count = 1);
    void Wait(float seconds) { Frames(engine::FramesIn(seconds)); }
    // Runs frames until the condition holds. False when the time ran out first.
    bool WaitFor(const std::function<bool()>& condition, float seconds = kTimeout);
    // Quits, lets the time pass, and starts again on the same save.
    void Restart(double secondsLater = 0);

    // Null when nothing of the kind is shown.
    static engine::Node* Find(std::string_view path);
    engine::Node* Until(std::string_view path, float seconds = kTimeout);
    void Gone(std::string_view path, float seconds = kTimeout);
    // What the node, or the first shown text below it, shows.
    static std::string TextOf(const engine::Node* node);
    // A point of the display where a touch would reach the node, if there is one.
    static std::optional<engine::Vec2> Reach(const engine::Node* node);
    static engine::Vec2 Middle(const engine::Node* node);

    // Waits a moment for the node to be within reach, as a player would, and gives the point to touch.
    engine::Vec2 Aim(std::string_view path);
    void Tap(std::string_view path) { Tap(Aim(path)); }
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Press(engine::Vec2 point);
    // Over several frames, like a finger.
    void MoveTo(engine::Vec2 point);
    void Release();
    // Replaces the text of the field being edited, and presses Enter.
    void Type(const std::string& text);

    void Shot(const std::string& path);

    // Runs in place of each frame's plain step when set, to measure it or to do more in it.
    std::function<void(const engine::Action& step)> aroundFrame;

private:
    void Start();

    std::optional<engine::TempFolder> save;
    engine::RunOptions options;
    std::optional<engine::FolderClaim> claim;
    std::optional<engine::Run> run;
    std::unique_ptr<engine::Window> window;
};
