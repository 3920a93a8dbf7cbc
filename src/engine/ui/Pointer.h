#pragma once

#include "engine/core/Geometry.h"

// What a component derives from to hear of the pointer. A touch hits the topmost node that has a handler or
// blocks touches; each kind of event then goes to the nearest node, from there upward, that handles it.
namespace engine {

// In pixels of the display; Camera::ScreenToLocal takes them into a node's space.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}
};

// A press and a release on the same node. A drag of some other node in between calls it off.
class ClickHandler : public virtual PointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerHandler {
public:
    // False leaves the drag to an ancestor.
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    // Comes after the click, if there is one.
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(float notchesUp) = 0;
};

// Decides where its node, and everything below it, can be hit.
class TouchFilter {
public:
    virtual ~TouchFilter() = default;
    virtual bool AcceptsTouch(Vec2 screenPoint) = 0;
};

}  // namespace engine
