#pragma once

#include "engine/ui/InputField.h"
#include "shell/Screen.h"

// Renames the player. It always asks for a rename card, even when the rename would be free.
class UINameEdit : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void ShowCards();
    void OnBtnSureClick();
    static void OnBtnCloseClick();

    Ref<engine::InputField> inputField;
    Ref<Text> txtNum;
};
