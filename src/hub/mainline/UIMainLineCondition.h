#pragma once

#include "shell/Screen.h"

// Says why a main-line step is still locked. Opened with the conditions' text.
class UIMainLineCondition : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
};
