#pragma once

#include "shell/Screen.h"

// The weight and a small stress bar, as they stand each time the box is shown.
class ProfileUI : public Component {
protected:
    void Bind(Binder& bind) override;
    void OnEnable() override;

private:
    Ref<Node> ImgPro;
    Ref<Text> TxtNum;
};
