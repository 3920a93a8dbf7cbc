#pragma once

#include "shell/Screen.h"

// Shown when a battle is lost, with three ways to grow stronger.
class UIBattleFailure : public UIBase {
public:
    void OnInit() override;

private:
    template <class Screen>
    void LeadTo(const char* button);
    static void Close();
};
