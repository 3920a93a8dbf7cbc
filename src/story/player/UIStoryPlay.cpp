/*
 * Drives a story step by step through a chain of callbacks. SetData takes a step from the queue
 * and builds it, the fade-in leads to the box and its lines, endDialog goes on to the choice or
 * the fade-out, and endStory calls SetData again with the rest of the queue until CompletePlay
 * finds nothing left to do but finish. Between these stages AwaitTap parks one member function in
 * clickCalBack, which a tap or automatic mode then runs.
 */
#include "story/player/UIStoryPlay.h"

#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"
#include "story/options/UIOptionTemplate.h"
#include "story/player/AudoDialog.h"
#include "story/player/RenameBox.h"
#include "story/player/StoryBundle.h"
#include "story/player/UIStoryRewiew.h"
#include "story/player/UIStyleTemplate.h"
#include "story/script/StoryData.h"
#include "story/script/StoryJson.h"

using namespace Def;

void UIStoryPlay::OnInit() {
    stage.emplace(GetNode());
    audoDialog = GetNode()->AddComponent<AudoDialog>();
    renameBox = GetComponent<RenameBox>("BoxName");
    imgAuto = GetComponent<Image>("BtnAuto");
    tapHint = GetChildObject("TapHint");

    OnClickAnywhere([this] { OnPointerClick(); });
    OnClick("BtnAuto", WithClickSound([this] { OnBtnAutoClick(); }));
    OnClick("BtnClose", WithClickSound([this] { OnBtnCloseClick(); }));
    OnClick("BtnReview", [this] { OnBtnReview(); });
    OnClick("BtnSkip", WithClickSound([this] { OnBtnSkipClick(); }));
    GetChildObject("BtnSkip")->SetActive(false);
}

void UIStoryPlay::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    storyParam = args.Get<StoryParam>(0);
    // The guide has nowhere to go on from a story that was left.
    GetChildObject("Content")->SetActive(!Module<ModuleGuide>().IsInGuid());
    StartTask(ReadAndStart());
}

Task UIStoryPlay::ReadAndStart() {
    StoryData& story = StoryData::GetInstance();
    co_await story.ReadFileByName(storyParam.Data);
    if (story.IsDamaged()) {
        Close();
    } else {
        // A file that could not be fetched or is blank gives no steps without counting as damaged,
        // so SetData completes the story at once and the caller's callback still runs.
        StartStory(story.GetUnreadStory());
    }
}

// --- The course of a step

void UIStoryPlay::SetData(StepQueue queue) {
    configStorys = std::move(queue);
    curConfigStory = configStorys.Take();
    if (!curConfigStory) return CompletePlay();

    InitData(*curConfigStory);
    // At a step with a choice this is the step that follows in the queue now, as the branch to be
    // chosen is not there yet.
    if (const StepPtr next = configStorys.Peek()) stage->FetchAhead(*next);
    if (curConfigStory->IsRoot()) StoryData::GetInstance().StorageReviewIds(curConfigStory->id);
    // Last of all, because in automatic mode an empty step is over within this call.
    playFadeIn();
}

void UIStoryPlay::InitData(const ConfigStory& step) {
    Log::Info("-------------{}-------------", ToText(step));
    stage->Build(step);
    audoDialog->SetAudioCfg(step.audios, step.id, storyParam.Data);
    SetOptionData();
}

void UIStoryPlay::SetOptionData() {
    RemoveOption();
    const auto& option = StoryData::GetConfigStoryItem<ConfigOption>(*curConfigStory);
    if (!option.isOpen) return;
    Node* widget = ResMgr::Instantiate(kStoryBundle, "Template5", GetNode());

    widget->SetActive(false);
    widget->SetScale(ConfigDefine::Scale);
    widget->SetDepth(option.sortOrder / ConfigDefine::order);
    optionTemplate = widget->GetComponent<UIOptionTemplate>();
    optionTemplate->SetData(option, curConfigStory->identy, GetChildObject("TipsRight"));
    // The branch must be in the queue before the fade-out ends, since endStory plays whatever is
    // at its front. With 6 and 7 left and a choice that leads to 21 and 22, the order becomes 21,
    // 22, 6, 7; an empty branch goes straight on to 6.
    optionTemplate->SetOptionCalback([this](const std::vector<std::string>& branch) {
        configStorys.EnterBranch(StoryData::GetInstance().GetSortStoryByIdentys(branch));
        playFadeOut();
    });
    optionTemplate->InitUI();
}

void UIStoryPlay::RemoveOption() {
    if (optionTemplate) optionTemplate->GetNode()->Destroy();
    // endDialog and PlayOptionAni take null to mean that the step has no choice.
    optionTemplate = nullptr;
}

void UIStoryPlay::playFadeIn() {
    // With the same speaker the box does not enter again and no tap is awaited: the fade gets an
    // empty callback, and the first line is typed alongside it.
    if (!stage->IsSameRole()) return stage->FadeIn([this] { endFadeIn(); });
    stage->FadeIn([] {});
    playDialog();
}

void UIStoryPlay::PlayDialogAni() {
    if (!stage->Box()) return PlayOptionAni();
    stage->Box()->Enter([this] { playDialog(); });
}

void UIStoryPlay::playDialog() {
    UIStyleTemplate* box = stage->Box();
    if (!box || !box->HasNextLine()) return endDialog();
    // The index has already moved past the line being typed, so HasNextLine asks about the one
    // after it. Of three lines, the first two end in a wait for a tap and the third in endDialog.
    box->TypeNextLine([this, box] { box->HasNextLine() ? continuePlayDialog() : endDialog(); });
    stage->FadeInSides();
}

void UIStoryPlay::endDialog() { optionTemplate ? PlayOptionAni() : AwaitTap(&UIStoryPlay::playFadeOut); }

void UIStoryPlay::PlayOptionAni() {
    optionTemplate ? optionTemplate->GetNode()->SetActive(true) : playFadeOut();
}

void UIStoryPlay::playFadeOut() {
    stage->FadeOut([this] { endStory(); });
}

void UIStoryPlay::endStory() {
    // SetData takes the queue by value, so the member is copied before SetData assigns it anew.
    if (!RenameBox::IsDueAfter(curConfigStory->id)) return SetData(configStorys);
    RemoveOption();
    renameBox->Ask([this] { SetData(configStorys); });
}

// --- Taps

void UIStoryPlay::AwaitTap(EvnetClick action) {
    clickCalBack = action;
    isAuto ? RunAwaited() : tapHint->SetActive(true);
}

void UIStoryPlay::RunAwaited() {
    tapHint->SetActive(false);
    // The slot is emptied before the action runs, because the action may park its successor there;
    // clearing it afterwards would lose that one and leave the story standing still.
    if (const EvnetClick action = std::exchange(clickCalBack, nullptr)) (this->*action)();
}

void UIStoryPlay::OnPointerClick() {
    if (isAuto) return;
    // A tap does one thing: it runs the waiting action or, when none is waiting, completes the
    // line being typed.
    if (clickCalBack) return RunAwaited();
    if (stage->Box()) stage->Box()->CompleteTyping();
}

void UIStoryPlay::OnBtnAutoClick() {
    isAuto = !isAuto;
    imgAuto->SetSprite(ResMgr::GetSprite(kStoryBundle, isAuto ? "dh_btn_03" : "dh_btn_05"));
    // An action parked before the switch would otherwise wait for a tap that OnPointerClick now
    // ignores.
    if (isAuto) RunAwaited();
}

void UIStoryPlay::OnBtnReview() { UIMgr::Open<UIStoryRewiew>(); }

// --- Leaving

void UIStoryPlay::OnBtnCloseClick() {
    // The step that is open is stored, not the one after it, so it plays again from its start next
    // time. Before the first main step has been taken there is no id, and the stored progress
    // stays as it was.
    if (const std::optional<int> id = configStorys.ResumeId()) StoryData::GetInstance().StorageStoryId(*id);
    Close();
}

void UIStoryPlay::OnBtnSkipClick() {
    const Action completed = storyParam.CallBack;
    Close();
    if (completed) completed();
}

void UIStoryPlay::CompletePlay() {
    // Whatever goes wrong in the caller's action, the player must not be left on a story that has ended.
    if (const Action completed = storyParam.CallBack) Log::Guard(completed);
    // With 0 stored, GetUnreadStory passes all root steps, so the next opening starts from the
    // beginning.
    StoryData::GetInstance().StorageStoryId(0);
    StoryData::GetInstance().ClearReviewIds();
    Close();
}

void UIStoryPlay::Close() { UIMgr::Close<UIStoryPlay>(); }

void UIStoryPlay::OnClose() {
    // In automatic mode a story can end beneath its own review list.
    if (UIMgr::IsOpen<UIStoryRewiew>()) UIMgr::Close<UIStoryRewiew>();
    // The stage kills its own fades before the remaining tweens are completed, since a completed
    // fade would lead on into the next stage of a story that is closing.
    stage->Clear();
    Tween::CompleteAll();
    RemoveOption();
    renameBox->GetNode()->SetActive(false);
    tapHint->SetActive(false);
    clickCalBack = nullptr;
    configStorys = {};
    curConfigStory = nullptr;

    audoDialog->StopMusic();
    UIBase::OnClose();
    Module<ModuleSound>().RePlayMusic();
}
