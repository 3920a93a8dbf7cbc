#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

// A value from 0 to 1, set by pressing or dragging along the node.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override { Show(); }

private:
    void Show();

    float value = 0;
    Ref<Node> fill, handle;
};

}  // namespace engine
