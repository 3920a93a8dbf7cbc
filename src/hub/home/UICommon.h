#pragma once

#include "shell/Screen.h"

// The header and the menu as a screen of their own. The game's screens carry the Box widgets instead.
class UICommon : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void UpdateUI();

private:
    Ref<Text> txtName, txtEnergy, txtDiamond, txtCoin;
};
