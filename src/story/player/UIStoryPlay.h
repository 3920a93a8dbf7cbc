#pragma once

#include "shell/Screen.h"
#include "story/StoryParam.h"
#include "story/player/StepQueue.h"
#include "story/player/StoryStage.h"

class AudoDialog;
class RenameBox;
class UIOptionTemplate;

// Plays a story, from where it was left. Open it with a StoryParam.
//
// A step fades in, types its lines, offers its choice if it has one, and fades out, waiting for a tap between
// each of these. When the speaker is the same as before, the first line starts at once.
class UIStoryPlay : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // Plays these root steps in place of whatever was to come.
    void StartStory(const Def::Steps& steps);
    // Offers the step's choice, or goes on when it has none.
    void PlayOptionAni();
    void CompletePlay();
    // Leaves without completing the story.
    void Close();

private:
    using TapAction = void (UIStoryPlay::*)();

    Task ReadAndStart();
    void PlayNextStep();
    void SetOptionData();
    void RemoveOption();
    void PlayDialogAni();
    void playDialog();
    void endDialog();
    void playFadeOut();
    void endStory();

    // Runs the action at the next tap, or at once in automatic mode.
    void AwaitTap(TapAction action);
    void RunAwaited();
    void OnPointerClick();
    void OnBtnAutoClick();
    void OnBtnCloseClick();
    void OnBtnSkipClick();

    std::optional<StoryStage> stage;
    Ref<AudoDialog> audoDialog;
    Ref<RenameBox> renameBox;
    Ref<UIOptionTemplate> optionTemplate;
    Ref<Image> imgAuto;
    Ref<Node> tapHint;

    StoryParam storyParam;
    StepQueue configStorys;
    Def::StepPtr curConfigStory;
    TapAction clickCalBack = nullptr;
    bool isAuto = false;
};
