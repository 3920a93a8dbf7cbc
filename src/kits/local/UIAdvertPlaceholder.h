#pragma once

#include "shell/Screen.h"

// The card that is shown in place of a rewarded video. Its argument is the action to run when it is closed.
class UIAdvertPlaceholder : public UIBase {
public:
    void OnInit() override {
        OnClick("BtnClose", [this] {
            UIMgr::Close<UIAdvertPlaceholder>();
            onClosed();
        });
    }
    void OnOpen(const Args& args) override {
        UIBase::OnOpen(args);
        onClosed = args.Get<Action>(0);
    }

private:
    Action onClosed;
};
