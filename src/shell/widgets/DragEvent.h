/*
 * Declares a component that turns the three stages of a drag into calls that get the dragged node.
 * The drag works without any handler, since an empty one is skipped.
 */
#pragma once

#include <functional>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

// Lets the player drag its node, which keeps the point that was grabbed under the finger.
class DragEvent : public engine::Component, public engine::DragHandler {
public:
    using Handler = std::function<void(engine::Node* element)>;

    Handler beginDragHandler;
    // Before each move.
    Handler dragHandler;
    Handler endDragHandle;

    // A setter replaces the handler that was there, so there is one listener for each stage.
    void SetBeginDragHandler(Handler handler) { beginDragHandler = std::move(handler); }
    void SetDragHandler(Handler handler) { dragHandler = std::move(handler); }
    void SetEndDragHandler(Handler handler) { endDragHandle = std::move(handler); }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void Fire(Handler handler) const;

    engine::Ref<engine::Camera> cameraUI;
    // Taken once, at creation; pointer positions are converted into its space.
    engine::Ref<engine::Node> parentTranform;
    // Pointer minus node, set when a drag begins and unchanged until the next one.
    engine::Vec2 offset;
};
