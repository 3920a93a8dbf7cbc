/*
 * Shows a list of rewards and, after a battle, passes control back to UIBattleStart::GoOnAfterWin.
 * IsRunGoingOn decides between two ways out: while battles of the run remain, a timer dismisses
 * the dialog, and otherwise a tap does. Both go through Dismiss.
 */
#include "minigames/battle/UIBattleSuccess.h"

#include "hub/goods/GoodsItemUI.h"
#include "minigames/battle/BattleArt.h"
#include "minigames/battle/UIBattleStart.h"
#include "shell/UIUtil.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr const char* kNextBattleTimer = "StartNewBattle";
constexpr float kNextBattleSeconds = 3;
constexpr size_t kRewardsInView = 4;
constexpr float kRewardPitch = 140;
constexpr float kRewardGap = 20;

}  // namespace

void UIBattleSuccess::OnInit() {
    rewardListView = GetComponent<ListView>("ScrollRect");
    rewardListView->Init("BoxItem", [this](Node* cell, int index) {
        cell->GetComponentInChildren<GoodsItemUI>()->SetData(rewards[index]);
    });
    OnClickAnywhere([this] {
        // A second tap while the dialog fades must not close the next popup of the queue.
        if (!UIMgr::IsOpen<UIBattleSuccess>()) return;
        PlayClickSound();
        // During a run a tap only makes its sound, as the timer alone moves on to the next battle.
        if (!IsRunGoingOn()) Dismiss();
    });
}

void UIBattleSuccess::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    rewards = args.Get<std::vector<GoodsInfo>>(0);
    rewardType = args.Get<RewardType>(1);
    rewardListView->SetCount(static_cast<int>(rewards.size()));
    CentreRewards();

    auto* headline = GetComponent<Image>("Image_04");
    headline->SetSprite(BattleArt::GetSprite(rewardType == RewardType::battle ? "zdxt_img_06" : "hdwz"));
    headline->SetNativeSize();
    GetComponent<Text>("TxtHint")->SetText(IsRunGoingOn() ? "下一场战斗马上开始……" : "点击任意位置继续");
    const auto onStartBattle = [this] { Dismiss(); };
    if (IsRunGoingOn()) StartTimer(kNextBattleTimer, kNextBattleSeconds, onStartBattle, kForever);
}

void UIBattleSuccess::OnClose() {
    // A timer left running could dismiss a later popup that is shown in this same dialog.
    CancelTimer(kNextBattleTimer);
    UIBase::OnClose();
}

void UIBattleSuccess::CentreRewards() {
    Node* list = rewardListView->GetNode();
    const float filled = static_cast<float>(rewards.size()) * kRewardPitch - kRewardGap;
    // Fewer than four rewards are centred: two fill 2 * 140 - 20 = 260, so a list 540 wide is
    // shifted by 140. From four on it starts at 0.
    list->SetAnchoredX(rewards.size() < kRewardsInView ? (list->Width() - filled) / 2 : 0);
}

bool UIBattleSuccess::IsRunGoingOn() const {
    return rewardType == RewardType::battle && Module<ModuleBattle>().HasBattleTimes();
}

void UIBattleSuccess::Dismiss() {
    // Closing may open this very dialog again, with the next rewards of the queue.
    const bool wasBattle = rewardType == RewardType::battle;
    UIUtil::Close<UIBattleSuccess>();
    if (wasBattle) UIBattleStart::GoOnAfterWin();
}
