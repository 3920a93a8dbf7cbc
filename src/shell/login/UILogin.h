#pragma once

#include "shell/Screen.h"

// The title screen: counts up while the game loads, and then offers the start button.
class UILogin : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

    bool IsLoadingFinish() const;

private:
    void RefreshLoading();
    void OnStartClick();

    Ref<Node> btnClear;
    Ref<Text> txtPro;
    int proNum = 0;
};
