/*
 * Turns a pointer position into a fraction of the node's width, held within 0 to 1, and shows it
 * through the anchors of two bound nodes.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Binder.h"
#include "engine/scene/Camera.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
    bind("value", value);
    value = std::clamp(value, 0.0f, 1.0f);
    bind("Fill", fill);
    bind.Optional("Handle", handle);
}

void Slider::SetValue(float newValue) {
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    if (std::exchange(value, newValue) == newValue) return;
    Show();
    onValueChanged.Invoke(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect rect = GetNode()->LocalRect();
    if (rect.Size().x <= 0) return;
    // In a rect from -100 to 100, a pointer at local x 50 gives 150 / 200 = 0.75.
    SetValue((Camera::Main()->ScreenToLocal(GetNode(), event.position).x - rect.min.x) / rect.Size().x);
}

void Slider::Show() {
    if (fill) fill->SetAnchors({0, 0}, {value, 1});
    if (handle) handle->SetAnchor({value, 0.5f});
}

}  // namespace engine
