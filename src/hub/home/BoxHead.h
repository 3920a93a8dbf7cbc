#pragma once

#include "shell/Screen.h"

// The player's name plate, which opens the profile.
class BoxHead : public Component {
public:
    void UpdateUI();

private:
    void Bind(Binder& bind) override;
    void Start() override;

    Ref<Button> BtnHead;
    Ref<Text> TxtName;
};
