/*
 * Turns clicks into a signal, or into a message that the content names, and eases a button's
 * squash towards its pressed value while it is held and back afterwards.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Binder.h"
#include "engine/core/Clock.h"
#include "engine/ui/Input.h"

namespace engine {

ENGINE_COMPONENT(Clickable);
ENGINE_COMPONENT(Button);

Clickable* Clickable::Of(Node* node) { return node->GetOrAddComponent<Clickable>(); }

void Clickable::Bind(Binder& bind) {
    bind("interactable", interactable);
    if (std::string message; bind("onClick", message)) {
        onClick.Add([this, message] { GetNode()->SendMessage(message); });
    }
}

void Clickable::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

void Button::Bind(Binder& bind) {
    Clickable::Bind(bind);
    bind("squash", pressedSquash);
}

void Button::Update() {
    constexpr float kSquashPerSecond = 1.2f;
    const float wanted = IsInteractable() && Input::Held() == GetNode() ? pressedSquash : 1;
    if (squash == wanted) return;
    const float step = kSquashPerSecond * Clock::DeltaTime();
    // Moves by at most one step and lands exactly on the wanted value, which lets the early return
    // above stop it. From 1 to 0.94 at 1.2 a second takes 0.05 seconds.
    squash = std::clamp(wanted, squash - step, squash + step);
    GetNode()->SetSquash(squash);
}

void Button::OnDisable() { GetNode()->SetSquash(squash = 1); }

}  // namespace engine
