#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// Tells when a cell of a list is pulled up or down, out of a strip that scrolls sideways.
class ClickEvent : public engine::Component, public engine::PressHandler {
public:
    using Handler = std::function<void(engine::Node* cell)>;

    // Once for a press, as soon as the pointer has moved more vertically than sideways.
    Handler OnPointerDownHandler;
    // At every release, wherever it is and whichever cell was pressed.
    Handler OnPointerUpHandler;

    void SetUpPointerDownHandler(Handler handler) { OnPointerDownHandler = std::move(handler); }
    void SetDelayPointerUpHandler(Handler handler) { OnPointerUpHandler = std::move(handler); }

    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void Update() override;
    // A hidden cell misses its release.
    void OnDisable() override { isPressed = false; }

private:
    void Fire(Handler handler);

    bool isPressed = false;
    engine::Vec2 mousePos;
};
