#pragma once

#include "engine/ui/InputField.h"
#include "shell/Screen.h"

// Asks, once on a device, what the heroine is called.
class RenameBox : public Component {
public:
    static bool IsDueAfter(int stepId);
    // `named` runs once the player has a name.
    void Ask(Action named);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    void OnBtnRandom();
    void OnBtnSure();

    Ref<engine::InputField> InputName;
    Ref<Button> BtnRandom, BtnSure;
    Action onNamed;
};
