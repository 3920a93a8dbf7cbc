#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Makes any node answer a tap, with no look of its own.
class Clickable : public Component, public ClickHandler {
public:
    // The node's own, or a new one. A Button is one too.
    static Clickable* Of(Node* node);

    Signal<> onClick;

    bool IsInteractable() const { return interactable; }
    // One that is not still stops touches.
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Bind(Binder& bind) override;

private:
    bool interactable = true;
};

// A clickable that gives under the finger.
class Button : public Clickable {
protected:
    void Bind(Binder& bind) override;
    void Update() override;
    void OnDisable() override;

private:
    float pressedSquash = 0.94f;
    float squash = 1;
};

}  // namespace engine
