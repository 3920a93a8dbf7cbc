#pragma once

#include "shell/Screen.h"

// Shows a help text on a panel that grows to fit it. One argument is a key of CfgString; with a second, the
// first is the text itself.
class UIIntroduction : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void FitPanel();

    Ref<Text> txtDes;
    Ref<Image> imgBg;
};
