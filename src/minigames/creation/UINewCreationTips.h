#pragma once

#include "shell/Screen.h"

// Shows the work that a completed shape gave. Opened with its item id.
class UINewCreationTips : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
};
