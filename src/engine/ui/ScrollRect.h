#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

// A window onto a longer child, "Content", that is dragged or wheeled along one axis. It coasts when let go,
// until it is touched again, and springs back from the ends.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    Signal<> onScroll;

    Node* Content() const { return content; }
    // The node that clips the content: a child "Viewport" when there is one, else its own.
    Node* Viewport() const;

    // Units scrolled from the top, or from the left.
    float Offset() const;
    float MaxOffset() const;
    // Stops any motion. The offset is kept within the content.
    void SetOffset(float offset);
    // Brings the layout up to date first, so that rows just added count.
    void ScrollToEnd();
    // When off, it ignores the pointer, even in the middle of a drag.
    void SetScrollable(bool value);

    bool WantsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notchesUp) override;

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    // Gives how far what was in view has since been pushed along the content.
    virtual float OnMoved() { return 0; }

    // 0 for x, 1 for y.
    int axis = 1;
    Ref<Node> content;

private:
    float MoveTo(float offset);
    void Slide(float offset);
    float Along(Vec2 screenPoint) const;

    bool scrollable = true;
    bool dragging = false;
    float grab = 0;
    float velocity = 0;
    float lastOffset = 0;
};

}  // namespace engine
