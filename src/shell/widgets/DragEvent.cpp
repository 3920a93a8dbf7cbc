/*
 * Moves a node with the pointer, in the coordinates of its parent. The start of a drag fixes the
 * distance between pointer and node, and each move takes that distance off again.
 */
#include "shell/widgets/DragEvent.h"

#include "engine/assets/Binder.h"
#include "engine/scene/Scene.h"

using namespace engine;

ENGINE_COMPONENT(DragEvent);

void DragEvent::OnCreate() {
    cameraUI = Scene::Root()->GetComponent<Camera>("UICamera");
    parentTranform = GetNode()->Parent();
}

void DragEvent::OnBeginDrag(const PointerEvent& event) {
    // Grabbed at (120, 50), a node at (100, 40) gets the offset (20, 10); with the pointer at
    // (150, 50) it then moves to (130, 40).
    offset = cameraUI->ScreenToLocal(parentTranform, event.position) - GetNode()->AnchoredPosition();
    Fire(beginDragHandler);
}

void DragEvent::OnDrag(const PointerEvent& event) {
    Fire(dragHandler);
    GetNode()->SetAnchoredPosition(cameraUI->ScreenToLocal(parentTranform, event.position) - offset);
}

void DragEvent::OnEndDrag(const PointerEvent&) { Fire(endDragHandle); }

// The handler is a copy, since it may well give the element new handlers.
void DragEvent::Fire(Handler handler) const {
    if (handler) handler(GetNode());
}
