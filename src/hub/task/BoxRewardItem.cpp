/*
 * Shows an activity reward by its state and claims it through ModuleTask.
 */
#include "hub/task/BoxRewardItem.h"

ENGINE_COMPONENT(BoxRewardItem);

void BoxRewardItem::Bind(Binder& bind) {
    bind("TxtNum", TxtNum);
    bind("ImgGot", ImgGot);
    bind("ImgIcon", ImgIcon);
    bind("BtnComplete", BtnComplete);
}

void BoxRewardItem::OnCreate() {
    BtnComplete->onClick.Add([this] { Module<ModuleTask>().GetReward(rewardItem.cfg->ID); });
}

void BoxRewardItem::SetData(const TaskRewardItem& item) {
    rewardItem = item;
    TxtNum->SetNumber(item.cfg->ActivePoint);
    // A reward not yet reached shows its picture alone, a reached one adds the claim button, and a
    // claimed one has just the mark.
    ImgGot->SetActive(item.stat == TaskRewardStat::got);
    ImgIcon->SetActive(item.stat != TaskRewardStat::got);
    BtnComplete->GetNode()->SetActive(item.stat == TaskRewardStat::finish);
}
