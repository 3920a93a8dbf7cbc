#include "shell/widgets/ClickEvent.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Input.h"

using namespace engine;

ENGINE_COMPONENT(ClickEvent);

void ClickEvent::OnPointerDown(const PointerEvent& event) {
    isPressed = true;
    mousePos = event.position;
}

void ClickEvent::Update() {
    const Vec2 moved = Input::PointerPosition() - mousePos;
    if (isPressed && std::abs(moved.y) > std::abs(moved.x)) Fire(OnPointerDownHandler);
    if (Input::WasPointerReleased()) Fire(OnPointerUpHandler);
}

// The handler is a copy, since it may well give the cell new handlers.
void ClickEvent::Fire(Handler handler) {
    isPressed = false;
    if (handler) handler(GetNode());
}
