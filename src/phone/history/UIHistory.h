#pragma once

#include "shell/Screen.h"

// The popup over a conversation that lists all of a contact's topics. Opened with the contact's id.
class UIHistory : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
};
