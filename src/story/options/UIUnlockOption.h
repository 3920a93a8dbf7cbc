#pragma once

#include "shell/Screen.h"

// Offers to open a story's locked choice for story keys. Open it with the choice's number and its step's
// identity.
class UIUnlockOption : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void OnBtnDiamondSure();

    Ref<Text> txtCost;
    std::string identy;
    int index = 0;
};
