/*
 * Plays the game frame by frame and turns gestures and typing into posted input events. Waiting
 * and gestures alike come down to Frames, which may also replace the whole run, so a node found
 * before it should be looked up again afterwards. Paths are resolved against the scene as it
 * stands at that moment. A gesture aimed by path first waits until the node can be touched and has
 * stopped moving.
 */
#include "playtest/driver/Driver.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/app/StartGame.h"

using namespace engine;

namespace {

using Kind = InputEvent::Kind;

constexpr float kAimSeconds = 3;
constexpr int kFramesOfAMove = 10;

// A quoted name is compared with the text on the node itself, not with text further below it.
bool Matches(const Node* node, std::string_view name) {
    if (!name.starts_with('"')) return node->Name() == name;
    const auto* text = node->FindComponent<Text>();
    return text && text->PlainText() == Trim(name, "\"");
}

// Counts `skip` down over the matches, depth first.
Node* Search(const Node* below, std::string_view name, int& skip) {
    for (int i = 0; i < below->ChildCount(); ++i) {
        Node* child = below->Child(i);
        if (!child->IsActive()) continue;
        // The count is shared by the whole search: with a skip of 2, two matches use it up and the
        // third is returned. A match that is passed over is still searched inside, and a negative
        // skip finds nothing.
        if (Matches(child, name) && skip-- == 0) return child;
        if (Node* found = Search(child, name, skip)) return found;
    }
    return nullptr;
}

const Text* FirstShownText(const Node* node) {
    const Text* text = node->FindComponent<Text>();
    for (int i = 0; !text && i < node->ChildCount(); ++i) {
        if (node->Child(i)->IsActive()) text = FirstShownText(node->Child(i));
    }
    return text;
}

}  // namespace

Driver::Driver(RunOptions runOptions) : options(std::move(runOptions)) {
    if (options.dataFolder.empty()) options.dataFolder = save.emplace().Path();
    claim.emplace(options.dataFolder, options.contentFolder);
    Start();
}

// Defined here because the header only declares Window. Members go in reverse order of
// declaration: the run ends before the claim is dropped, and the temporary folder goes after both.
Driver::~Driver() = default;

int64_t Driver::ParseClock(const std::string& text) {
    std::tm t{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M", &t);
    // Leftover text is refused too: a time ending in 13:30:15 leaves ":15" unread.
    if (!rest || *rest) Fail("\"{}\" is not a time such as 2026-05-07T13:30", text);
    // tm counts years from 1900 and months from zero, so May 2026 arrives as 126 and 4.
    return Clock::FromLocal({t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min});
}

void Driver::Start() {
    run.emplace(options);
    StartGame();
}

void Driver::Frames(int count) {
    const Action step = [this] { run->Step(kFrameSeconds); };
    while (count-- > 0) {
        // A function set here must call the step itself, or the game does not advance in that
        // frame.
        aroundFrame ? aroundFrame(step) : step();
        // As the window does: the run ends, its files are set aside, and the next starts afresh.
        if (Run::AnewAsked()) {
            // Only the run is replaced; the folder claim stays held, and any frames left in the
            // count are played in the new run.
            run.reset();
            Paths::MoveAside(options.dataFolder, *Run::TakeAnew());
            Start();
        }
    }
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one, so with no frames allowed
    // it is a single test of the present state.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Driver::Restart(double secondsLater) {
    options.virtualClockMs = Clock::NowMs() + static_cast<int64_t>(secondsLater * 1000);
    // A given seed moves on by one, so the next run does not start from the same one.
    if (options.seed) ++*options.seed;
    run.reset();
    Start();
}

Node* Driver::Find(std::string_view path) {
    Node* node = Scene::Root();
    while (node && !path.empty()) {
        // The slash is looked for from the closing quote on, so a text may contain one: "1/2"/Icon
        // splits into "1/2" and Icon.
        const size_t quoted = path.starts_with('"') ? path.find('"', 1) : 0;
        std::string_view name = path.substr(0, path.find('/', quoted));
        // The last name has no slash after it, hence the limit.
        path.remove_prefix(std::min(path.size(), name.size() + 1));

        int skip = 0;
        if (const size_t bracket = name.rfind('['); bracket != name.npos && name.ends_with(']')) {
            // An index that is not a number becomes -1, which matches nothing.
            skip = ParseInt(Trim(name.substr(bracket), "[]")).value_or(-1);
            name = name.substr(0, bracket);
        }
        // The first match is final. If the first A has no B below it, A/B is not found even when a
        // later A has one.
        node = Search(node, name, skip);
    }
    return node;
}

Node* Driver::Until(std::string_view path, float seconds) {
    if (!WaitFor([&] { return Find(path) != nullptr; }, seconds)) Fail("{} is not shown", path);
    return Find(path);
}

void Driver::Gone(std::string_view path, float seconds) {
    if (!WaitFor([&] { return Find(path) == nullptr; }, seconds)) Fail("{} is still shown", path);
}

std::string Driver::TextOf(const Node* node) {
    if (const auto* field = node->FindComponent<InputField>()) return field->GetText();
    const auto* text = FirstShownText(node);
    if (!text) Fail("{} has no text", node->Path());
    return text->PlainText();
}

Vec2 Driver::Middle(const Node* node) { return Camera::Main()->WorldToScreen(node->WorldRect().Center()); }

std::optional<Vec2> Driver::Reach(const Node* node) {
    const Rect rect = node->WorldRect();
    // Fractions of the node's rectangle, the middle first, so that a partly covered node can still
    // be touched.
    for (const Vec2 place : {Vec2{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}}) {
        const Vec2 point = Camera::Main()->WorldToScreen(rect.min + rect.Size() * place);
        const Node* hit = Rect{{}, Screen::Size()}.Contains(point) ? Input::Raycast(point) : nullptr;
        if (!hit) continue;
        // A label or a picture is tapped through whatever holds it; a widget must get the touch itself.
        const bool passive = !node->FindComponent<PointerHandler>() && !hit->FindComponent<WheelHandler>();
        if (hit->IsInside(node) || (passive && node->IsInside(hit))) return point;
    }
    return std::nullopt;
}

Vec2 Driver::Aim(std::string_view path) {
    // It must also have come to rest, or it would slide out from under the finger.
    std::optional<Vec2> point;
    const auto isWithinReach = [&] {
        const Node* node = Find(path);
        // Keeps the point of the previous test. Two tests in a row must find one, less than 3
        // pixels apart, so at least one frame passes; a miss starts this over.
        const std::optional<Vec2> before = std::exchange(point, node ? Reach(node) : std::nullopt);
        return point && before && (*point - *before).Length() < 3;
    };
    if (WaitFor(isWithinReach, kAimSeconds)) return *point;
    // A node that is not shown at all fails here in Until, with that message instead.
    const Node* hit = Input::Raycast(Middle(Until(path, 0)));
    Fail("a touch on {} would go to {}", path, hit ? hit->Path() : "nothing");
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    // The finger rests before it lifts, so that a list does not coast on.
    Frames(kFramesOfAMove * 2);
    Release();
}

void Driver::Press(Vec2 point) {
    Input::Post({Kind::Down, point});
    Frames();
}

void Driver::MoveTo(Vec2 point) {
    const Vec2 from = Input::PointerPosition();
    // Starts at 1 because the finger is already at the start; the tenth step lands on the point
    // itself.
    for (int frame = 1; frame <= kFramesOfAMove; ++frame) {
        Input::Post({Kind::Move, Lerp(from, point, static_cast<float>(frame) / kFramesOfAMove)});
        Frames();
    }
}

void Driver::Release() {
    Input::Post({Kind::Up, Input::PointerPosition()});
    Frames();
}

void Driver::Type(const std::string& text) {
    if (!Input::Focused()) Fail("no field is being edited");
    Input::Post({.kind = Kind::Key, .key = Key::End});
    // Counts bytes, which are never fewer than the characters, so text beyond ASCII is cleared
    // too. All these events are queued before the one frame below.
    for (size_t left = Input::Focused()->GetText().size(); left > 0; --left) {
        Input::Post({.kind = Kind::Key, .key = Key::Backspace});
    }
    Input::Post({.kind = Kind::Text, .text = text});
    Input::Post({.kind = Kind::Key, .key = Key::Enter});
    Frames();
}

void Driver::Shot(const std::string& path) {
    // Made for the first picture and kept for later ones.
    if (!window)
        window = std::make_unique<Window>(Window::Options{.size = options.screenSize, .offscreen = true});
    window->SaveCapture(path);
}
