#pragma once

#include "engine/ui/InputField.h"
#include "shell/Screen.h"

// Asks how many battles are to be fought in a row.
class UIBattleContinuous : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    // Puts the field right, and returns the length that it then shows.
    int SettleLength();

    Ref<engine::InputField> input;
    int max = 0;
};
