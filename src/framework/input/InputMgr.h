#pragma once

#include "engine/scene/Node.h"
#include "framework/events/Events.h"

namespace Kestrel {

enum class MouseEvent { MouseClick = 0, MouseDown = 1, MouseMove = 2, MouseUp = 3, MouseScale = 4 };

// The argument of a pointer event. For a drag it is the way back to the press, in pixels; for the wheel it is
// (notches, notches, 1).
struct MouseVector {
    float x = 0, y = 0, z = 0;

    bool operator==(const MouseVector&) const = default;
};

// Makes its node's rectangle something that InputMgr can hit.
class Collider2D : public engine::Component {};

// Turns the pointer into events for nodes of the world that have a Collider2D. A press on the interface is
// the interface's own. See Events for what a handler is.
class InputMgr {
public:
    static void Init(bool multiTouchEnabled);
    // Once a frame.
    static void Update();

    template <class Receiver, class Handler>
    static void On(MouseEvent eventId, const engine::Node* object, Receiver* receiver, Handler handler) {
        TableOf(object).On(eventId, receiver, std::move(handler));
    }
    template <class Receiver, class Method>
    static void Off(MouseEvent eventId, const engine::Node* object, Receiver* receiver, Method method) {
        if (Events* table = FindTable(object)) table->Off(eventId, receiver, method);
    }
    static bool HasEvent(MouseEvent eventId, const engine::Node* object);
    static void FireEvent(MouseEvent eventId, const engine::Node* object, const Arg& eventArg);
    static void Clear();

private:
    static Events& TableOf(const engine::Node* object);
    static Events* FindTable(const engine::Node* object);
    static void Deliver(MouseEvent eventId, MouseVector vector);
};

}  // namespace Kestrel
