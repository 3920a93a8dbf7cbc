#pragma once

#include "shell/Screen.h"

// The player's resident card: name, birthday, where the story stands and the day it began.
class UIPlayerInfo : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void Refresh();

    Ref<Text> txtName, txtBirthday, txtMainline, txtStartTime;
};
