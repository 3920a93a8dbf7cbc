#pragma once

#include <vector>

#include "data/config/Tables.h"
#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

// The entry dialog of a battle chapter: its enemy, its cost and its rewards.
// Opened with the chapter's `const CfgMainlineTypeItem*`.
class UIBattleCostTips : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void ShowRewards();
    void ShowName();
    void ShowFight();
    void FillRewardCell(Node* cell, int index);
    void OnBtnCloseClick();
    void OnBtnSureClick();

    const StaticConfig::CfgMainlineTypeItem* cfgMainlineTypeItem = nullptr;
    std::vector<GoodsInfo> rewards;
    // So many at the head of the list are given for the first clear only.
    int firstRewardNum = 0;
    Ref<ListView> rewardListView;
    Ref<ListView> talentGridView;
    Ref<Text> txtMainlineName;
    Ref<Text> txtDes;
    Ref<Text> txtNum;
    Ref<Text> txtWord;
    Ref<Image> imgIcon;
};
