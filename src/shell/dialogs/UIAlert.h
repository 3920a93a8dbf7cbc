#pragma once

#include "data/defs/AlertData.h"
#include "shell/Screen.h"

// Asks the player to confirm something. Its argument is an AlertData.
class UIAlert : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void CloseThen(Action action);

    AlertData data;
    Ref<Text> txtDes;
};
