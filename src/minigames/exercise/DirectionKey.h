#pragma once

#include "shell/Screen.h"

// A button of the direction pad. It answers as the finger comes down, since a race against the clock cannot
// wait for it to lift.
class DirectionKey : public Button, public engine::PressHandler {
public:
    engine::Signal<> onPress;

    void OnPointerDown(const PointerEvent&) override { onPress.Invoke(); }
};
