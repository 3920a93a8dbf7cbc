#pragma once

#include "shell/Screen.h"

// The head beside a row or a bubble. It keeps its template's picture, whoever it stands for.
class IconHead : public Component {
public:
    void SetTipsActive(bool isActive) { mImgTips->SetActive(isActive); }

protected:
    void Bind(Binder& bind) override { bind("ImgTips", mImgTips); }

private:
    Ref<Node> mImgTips;
};
