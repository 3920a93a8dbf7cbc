#pragma once

#include "minigames/exercise/ExerciseRules.h"
#include "shell/Screen.h"

// What one exercise costs and gives, with the buttons that pay for it and start it. Opened with its id.
class UIExerciseDetail : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

    void OnAutomaticExerciseClick(bool isOn) { autoFlag = isOn; }

protected:
    virtual void OnBtnCloseClick();

    int selectHelpId = 0;  // 0 for no help item

private:
    void ShowSport();
    void ShowBadges();
    void OnBtnManualClick();
    void OnBtnSureClick(bool isOn);
    void StartPlay();

    Ref<Text> sportText, presValueIcon;
    Ref<Image> sportIcon;
    Ref<Node> streValueIcon, promoteIcon;

    // Null when its row is missing or malformed, and once it has been paid for.
    const StaticConfig::CfgSportEventItem* sport = nullptr;
    TalentGains sportPromote;
    int curEnergy = 0;
    bool autoFlag = true;
};
