#pragma once

#include "shell/Screen.h"

// The heroine's room, from which every activity is reached. It stays open below the screens that it opens,
// and so is the one to announce changes of weight and new places.
class UIHome : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    std::vector<engine::SpritePtr> PicturesOnOpen() const override;

private:
    void OnPlayWeightAni();
    void WorldRefresh(int placeId);
    void OnOpenHomeAni();

    void OnBtnExerciseClick();
    void OnBtnInspirationClick();
    void OnBtnCreationClick();
    void OnBtnOutClick();
    void OnBtnPhoneClick();

    void ShowHeroine();
    // The activities that the guide holds back until the first exercise.
    void ShowLaterActivities(bool shown);

    // The weight that the screen saw last.
    float preWeight = 0;
    bool isNight = false;
};
