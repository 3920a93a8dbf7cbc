/*
 * Runs the two choice buttons of a story step, from tap to branch. SetData stores the
 * configuration, and InitUI must follow it, since the labels and the record are read from what it
 * stored. A tap then passes the reward check, the conditions and the lock in that order before
 * anything is recorded. The callback must be set before a tap can reach PlayBranch, because
 * calling an empty std::function throws.
 */
#include "story/options/UIOptionTemplate.h"

#include "data/defs/AlertData.h"
#include "data/defs/EventDef.h"
#include "shell/dialogs/UIAlert.h"
#include "shell/sound/ModuleSound.h"
#include "story/options/RewardTips.h"
#include "story/options/UIUnlockOption.h"

ENGINE_COMPONENT(UIOptionTemplate);

namespace {

constexpr float kLockLingerSeconds = 0.5f;
constexpr float kLockFadeSeconds = 1.5f;
constexpr float kPassedOverAlpha = 0.4f;
// The choices come up where the taps that move the story on land, so they let a quick reader's taps pass
// through for a moment.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void UIOptionTemplate::Bind(Binder& bind) {
    for (const int number : {1, 2}) {
        Choice& choice = ChoiceNumbered(number);
        bind(fmt::format("BtnOption{}", number), choice.button);
        bind(fmt::format("TxtOption{}", number), choice.label);
        bind(fmt::format("ImgLock{}", number), choice.lock);
        choice.button->onClick.Add([this, number] { OnClick(number); });
    }
}

void UIOptionTemplate::OnEnable() {
    // A timer left from an earlier showing would turn input on too soon for this one.
    settling.Kill();
    GetNode()->SetTakesInput(false);
    settling =
        Tween::Sequence(this).Wait(kSettleSeconds).OnComplete([this] { GetNode()->SetTakesInput(true); });
}

void UIOptionTemplate::Start() {
    EventMgr::On(EventDef::StoryOptionUnlock, this, &UIOptionTemplate::OnUnlock);
}

void UIOptionTemplate::SetData(const Def::ConfigOption& cfg, std::string identy, Node* tipParent) {
    configOption = cfg;
    stroyIdenty = std::move(identy);
    MiddleRight = tipParent;
}

void UIOptionTemplate::InitUI() {
    ChoiceNumbered(1).label->SetText(configOption.text1);
    ChoiceNumbered(2).label->SetText(configOption.text2);
    UpdateUI();
}

void UIOptionTemplate::UpdateUI() {
    record = ChoiceRecord(stroyIdenty);
    // With neither choice open both locks are hidden; once choice 1 is open, choice 2 shows its
    // lock until it is opened too.
    for (const int number : {1, 2})
        ChoiceNumbered(number).lock->GetNode()->SetActive(record.IsLocked(number));
}

void UIOptionTemplate::OnUnlock(int number) {
    // The unlock is written outside this widget's record, so it is read again; otherwise the next
    // tap would still find the choice locked.
    record = ChoiceRecord(stroyIdenty);
    Tween::Sequence(this)
        .Wait(kLockLingerSeconds)
        .Fade(ChoiceNumbered(number).lock.Get(), 0, kLockFadeSeconds);
}

void UIOptionTemplate::OnClick(int number) {
    // The buttons are still on show while the step fades out.
    if (isTaken) return;
    PlayClickSound();
    // A choice already rewarded replays its branch with no further check and no second grant.
    if (record.IsRewarded(number)) return PlayBranch(number);

    const std::vector<OptionParam>& params = number == 1 ? configOption.params1 : configOption.params2;
    // Conditions come before the lock, so keys are not offered for a choice whose conditions are
    // unmet.
    if (!DoParams(params)) return;
    if (record.IsLocked(number)) return UIMgr::Open<UIUnlockOption>(number, stroyIdenty);

    const std::vector<OptionParam> rewards = OptionRules::RewardsOf(params);
    record.Open(number);
    // This must precede ShowResult, whose talent cards read the level and progress after the gain.
    record.Reward(number, rewards);
    ShowResult(rewards, MiddleRight);
    PlayBranch(number);
}

bool UIOptionTemplate::DoParams(const std::vector<OptionParam>& params) {
    const std::string unmet = OptionRules::DescribeUnmet(params);
    if (!unmet.empty()) UIMgr::Open<UIAlert>(AlertData{.Tips = unmet, .IsKeyFromCfg = false});
    return unmet.empty();
}

void UIOptionTemplate::PlayBranch(int number) {
    // Set before the callback, so that a further tap on either button is ignored.
    isTaken = true;
    ChoiceNumbered(number == 1 ? 2 : 1).button->GetNode()->SetAlpha(kPassedOverAlpha);
    OptionCalback(number == 1 ? configOption.storyIds1 : configOption.storyIds2);
}
