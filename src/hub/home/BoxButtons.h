#pragma once

#include "shell/Screen.h"

// The menu bar of the room and the map.
class BoxButtons : public Component {
    void Bind(Binder& bind) override;
    void Start() override;

    Ref<Button> BtnStroy, BtnShop, BtnAbility, BtnChat, BtnTask;
};
