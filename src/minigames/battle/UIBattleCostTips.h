#pragma once

#include "minigames/battle/BattleRules.h"
#include "shell/Screen.h"

// The entry dialog of a battle chapter: its enemy, its cost and its rewards.
// Opened with the chapter's `const CfgMainlineTypeItem*`.
class UIBattleCostTips : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void ShowName();
    void FillRewardCell(Node* cell, int index);
    void OnBtnCloseClick();
    void OnBtnSureClick();

    const StaticConfig::CfgMainlineTypeItem* cfgMainlineTypeItem = nullptr;
    BattleRules::Rewards rewards;
    Ref<ListView> rewardListView;
    Ref<ListView> talentGridView;
    Ref<Text> txtMainlineName;
    Ref<Text> txtDes;
    Ref<Text> txtNum;
    Ref<Text> txtWord;
    Ref<Image> imgIcon;
};
