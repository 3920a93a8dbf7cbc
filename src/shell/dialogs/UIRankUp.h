#pragma once

#include "shell/Screen.h"

// Congratulates the player on a new rank, and closes by itself.
class UIRankUp : public UIBase {
public:
    void OnOpen(const Args& args) override {
        UIBase::OnOpen(args);
        CancelTimer("Close");
        StartTimer(
            "Close", kShownSeconds, [] { UIMgr::Close<UIRankUp>(); }, kForever);
    }

private:
    static constexpr float kShownSeconds = 2;
};
