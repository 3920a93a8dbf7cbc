#pragma once

#include "engine/ui/Button.h"

namespace engine {

// Of the toggles below this node, one at most is on, and a tap cannot switch that one off.
class ToggleGroup : public Component {};

// A button that is on or off.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return on; }
    // Handlers hear of a change only: first those of the toggle that goes off for it, then its own.
    void SetOn(bool value, bool notify = true);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override { ShowState(); }

private:
    void ShowState();
    void SwitchOffOthers(const Node& below, bool notify);

    bool on = false;
    Ref<Node> mark;
    SpritePtr onSprite, offSprite;
    std::optional<Color> onColor, offColor;
};

}  // namespace engine
