#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Pointer.h"

namespace engine {

class InputField;
class Node;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

// What the host, or a test, reports. Positions are in pixels of the display.
struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Text, Composition, Key };

    Kind kind;
    Vec2 position;
    // Finger 0 is the pointer: the mouse, or the first to touch.
    int finger = 0;
    float wheel = 0;
    std::string text;
    Key key = Key::Enter;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger;
    Vec2 position;
    Phase phase;
};

// The one queue that all input goes through, and the pointer's state for code that asks each frame.
class Input {
public:
    static void Post(InputEvent event);

    static Vec2 PointerPosition();
    static bool IsPointerDown();
    // In this frame.
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static float Wheel();
    static const std::vector<Touch>& Touches();
    static void SetMultiTouch(bool enabled);

    // The node that a touch there would hit, or null.
    static Node* Raycast(Vec2 screenPoint);
    // The node that letting go now would click, or null.
    static Node* Held();
    // The field that takes the keyboard, or null.
    static InputField* Focused();
    static void Focus(InputField* field);

private:
    friend class Scene;

    // Whether anything came in.
    bool Dispatch();
    void Handle(const InputEvent& event);
    void TrackTouch(const InputEvent& event);
    void Press();
    void Move();
    void Release();

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    PointerEvent pointer;
    float wheel = 0;
    bool multiTouch = true;
    bool down = false, pressed = false, released = false, dragDecided = false;
    Ref<Node> hitNode, pressNode, clickNode, dragNode;
    Ref<InputField> focused;
};

}  // namespace engine
