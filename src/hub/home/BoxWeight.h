#pragma once

#include <string>

#include "shell/Screen.h"

// The screen that a weight badge sits on.
enum class ViewId { Home, World, Exercise, Relax };

// The badge with the heroine's weight and mood, which opens the weight screen.
class BoxWeight : public Component {
public:
    void UpdateUI();
    void UpdateRed(bool hasNewAvatar);
    void PlayAni();

private:
    void Bind(Binder& bind) override;
    void Start() override;
    void OnEnable() override;
    void CentreNumberAndUnit();

    Ref<Button> BtnWeight;
    Ref<Animator> ImgIcon;
    Ref<Node> ImgRed;
    Ref<Text> TxtNum;
    // The unit, drawn after the number.
    Ref<Node> ImgWorld;
    ViewId view = ViewId::Home;
    std::string curAniName;
};
