/*
 * Stores the on state, mirrors it in a mark, sprite and label colour, and lets a toggle that goes
 * on switch off its rivals in the group before it announces itself.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind("on", on);
    if (bind.Attribute("mark")) bind("mark", mark);
    bind("onSprite", onSprite);
    bind("offSprite", offSprite);
    if (Color color; bind("onColor", color)) onColor = color;
    if (Color color; bind("offColor", color)) offColor = color;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Within a group the argument is true whatever the state, so a tap on the one that is on
    // changes nothing.
    SetOn(!on || GetNode()->FindComponentInParent<ToggleGroup>());
    Button::OnPointerClick(event);
}

void Toggle::SetOn(bool value, bool notify) {
    if (std::exchange(on, value) == value) return;
    ShowState();
    if (const auto* group = GetNode()->FindComponentInParent<ToggleGroup>(); group && on) {
        SwitchOffOthers(*group->GetNode(), notify);
    }
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::SwitchOffOthers(const Node& below, bool notify) {
    for (const Node* child : below.Children()) {
        // A nested group is passed over with its whole subtree, so its toggles keep their own
        // choice.
        if (child->FindComponent<ToggleGroup>()) continue;
        if (auto* other = child->FindComponent<Toggle>(); other && other != this) other->SetOn(false, notify);
        SwitchOffOthers(*child, notify);
    }
}

void Toggle::ShowState() {
    if (mark) mark->SetActive(on);
    // A state without a sprite leaves the last one showing.
    const SpritePtr& sprite = on ? onSprite : offSprite;
    if (auto* image = GetNode()->FindComponent<Image>(); image && sprite) image->SetSprite(sprite);
    const std::optional<Color>& color = on ? onColor : offColor;
    if (auto* label = GetNode()->FindComponent<Graphic>("Label"); label && color) label->SetColor(*color);
}

}  // namespace engine
