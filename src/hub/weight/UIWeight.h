#pragma once

#include "shell/Screen.h"

class BodyTalents;

// The heroine on her scales: her weight, her body-mass index, the four body talents and her avatar.
class UIWeight : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // The help on the index, for a button that sounds.
    static void OnBtnTips();

private:
    void ShowBodyMass(float weight);
    void ShowAvatar();
    void EnterAni(float weight);
    void EndAni();
    void SetVal(float weight);
    void OnBtnAvata();
    void UpdateRed(bool hasNewAvatar) { imgRed->SetActive(hasNewAvatar); }

    Ref<Node> btnAvata, imgRed;
    Ref<Text> txtWeight;
    Ref<BodyTalents> talents;
};
