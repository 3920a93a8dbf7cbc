#pragma once

#include "shell/Screen.h"

// Screens that show their template and do nothing more. The game opens none of them.

class UIItemNpc : public UIBase {
public:
    void OnInit() override {
        OnClick("Button", [] {});
    }
};

class UIRoot : public UIBase {};

class UITest : public UIBase {};
