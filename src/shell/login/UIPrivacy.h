#pragma once

#include "shell/Screen.h"

// Asks for consent to the privacy policy and the user agreement, and stays until it is given.
class UIPrivacy : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void SetChoice(int choice);
    void OnAgreeClick();

    // 1 while the box is ticked.
    int choosePrivacy = 0;
    Ref<Image> imgPrivacy;
};
