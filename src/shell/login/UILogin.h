#pragma once

#include "shell/Screen.h"

// The title screen: counts up while the game loads, and then offers the start button.
class UILogin : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

    bool IsLoadingFinish() const;
    // In place of the start button, once the save has been found unreadable.
    void ShowSaveProblem();

private:
    void RefreshLoading();
    void OnStartClick();

    Ref<Node> btnClear;
    Ref<Text> txtPro;
    int proNum = 0;
};
