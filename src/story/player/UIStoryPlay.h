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

    // Plays the queue's next step, and the rest after it. An empty queue completes the story.
    void SetData(StepQueue queue);
    void StartStory(const Def::Steps& rootSteps) { SetData(StepQueue(rootSteps)); }
    // Offers the step's choice, or goes on when it has none.
    void PlayOptionAni();
    void CompletePlay();
    // Leaves without completing the story.
    void Close();

private:
    using EvnetClick = void (UIStoryPlay::*)();

    Task ReadAndStart();
    void InitData(const Def::ConfigStory& step);
    void SetOptionData();
    void RemoveOption();
    void playFadeIn();
    void endFadeIn() { AwaitTap(&UIStoryPlay::PlayDialogAni); }
    void PlayDialogAni();
    void playDialog();
    void continuePlayDialog() { AwaitTap(&UIStoryPlay::playDialog); }
    void endDialog();
    void playFadeOut();
    void endStory();

    // Runs the action at the next tap, or at once in automatic mode.
    void AwaitTap(EvnetClick action);
    void RunAwaited();
    void OnPointerClick();
    void OnBtnAutoClick();
    void OnBtnReview();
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
    EvnetClick clickCalBack = nullptr;
    bool isAuto = false;
};
