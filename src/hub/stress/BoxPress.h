#pragma once

#include "shell/Screen.h"

// The stress bar, with its numbers and its help button.
class BoxPress : public ScriptBase {
public:
    void RefreshView();

protected:
    void Bind(Binder& bind) override;
    void Start() override;

private:
    Ref<Text> TxtProgress;
    Ref<Node> ImgProgress;
    Ref<Button> BtnQuess;
};
