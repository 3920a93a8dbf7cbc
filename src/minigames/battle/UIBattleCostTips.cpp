/*
 * Shows one chapter's enemy, cost and rewards, and decides on confirmation whether its battle can
 * begin. OnOpen stores the chapter first, because the three Show methods and the later button
 * click read it from the field. The reward cells are filled by a callback from the rewards list,
 * with firstRewardNum telling which of them carry the first-clear mark.
 */
#include "minigames/battle/UIBattleCostTips.h"

#include "data/defs/GameDef.h"
#include "data/rules/MainlineRewards.h"
#include "engine/core/Strings.h"
#include "hub/goods/GoodsItemUI.h"
#include "minigames/battle/BattleArt.h"
#include "minigames/battle/ModuleBattle.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

void UIBattleCostTips::OnInit() {
    rewardListView = GetComponent<ListView>("ScrollRect");
    talentGridView = GetComponent<ListView>("ScrollRectTalent");
    txtMainlineName = GetComponent<Text>("TxtMainlineName");
    txtDes = GetComponent<Text>("TxtDes");
    txtNum = GetComponent<Text>("TxtNum");
    txtWord = GetComponent<Text>("TxtWord");
    imgIcon = GetComponent<Image>("ImgIcon");
    rewardListView->Init("BoxItem", [this](Node* cell, int index) { FillRewardCell(cell, index); });
    OnClick("BtnClose", [this] { OnBtnCloseClick(); });
    OnClick("BtnSure", [this] { OnBtnSureClick(); });
}

void UIBattleCostTips::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    cfgMainlineTypeItem = args.Get<const StaticConfig::CfgMainlineTypeItem*>(0);
    txtNum->SetNumber(cfgMainlineTypeItem->EnergyCost);
    ShowRewards();
    ShowName();
    ShowFight();
}

void UIBattleCostTips::ShowRewards() {
    const int finished = Module<ModuleLogin>().userInfo->Mainline;
    // A chapter without a prize yields an empty one, so the list is cleared rather than left with
    // the rewards of an earlier opening.
    const auto prize = MainlineRewards::Of(*cfgMainlineTypeItem, finished).value_or(MainlineRewards());
    rewards = prize.All();
    firstRewardNum = static_cast<int>(prize.firstClear.size());
    // The count comes last, since FillRewardCell indexes the new list. With two first-clear
    // rewards out of five, cells 0 and 1 show the mark.
    rewardListView->SetCount(static_cast<int>(rewards.size()));
}

// Without a fight the dialog stays blank, or it would go on showing the enemy of its last chapter.
void UIBattleCostTips::ShowFight() {
    const auto* fight = BattleRules::FightOf(*cfgMainlineTypeItem);
    BattleArt::ShowTalents(*talentGridView, fight ? fight->NpcTalent : "");
    txtDes->SetText(fight ? fight->Desc : "");
    imgIcon->GetNode()->SetActive(fight != nullptr);
    if (fight) imgIcon->SetSprite(BattleArt::GetSprite(fight->NpcIcon));
}

void UIBattleCostTips::ShowName() {
    const std::string& name = cfgMainlineTypeItem->StoryName;
    txtMainlineName->SetText(name);
    const auto gap = static_cast<float>(5 * engine::Utf16Length(name) + 20);
    // The width is measured after the new name is set. A name of four UTF-16 units leaves a gap of
    // 5 * 4 + 20 = 40 behind it.
    const float nameX = txtMainlineName->GetNode()->AnchoredPosition().x;
    txtWord->GetNode()->SetAnchoredX(nameX + txtMainlineName->PreferredWidth() + gap);
}

void UIBattleCostTips::FillRewardCell(Node* cell, int index) {
    auto* item = cell->GetComponentInChildren<GoodsItemUI>();
    item->SetData(rewards[index]);
    cell->Get("ImgFirst")->SetActive(index < firstRewardNum);
    UIUtil::AddGoodsTipesAction(item, rewards[index], false);
}

void UIBattleCostTips::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIBattleCostTips>();
}

void UIBattleCostTips::OnBtnSureClick() {
    PlayClickSound();
    auto& battle = Module<ModuleBattle>();
    const auto& chapter = *cfgMainlineTypeItem;
    // The daily limit is tested before CheckEnemy, so a used-up chapter gets its own message and
    // not the offer of energy. With a limit of 3, the third battle is the last.
    if (battle.GetBattleTimesByMainlineId(chapter.ID) >= chapter.BattleMax) {
        UIUtil::ShowTips("今日" + chapter.StoryName + "战斗次数已用完");
    } else if (battle.CheckEnemy(chapter.ID)) {
        OnBtnCloseClick();
    } else {
        UIMgr::Open<UIGetItemWay>(ItemId::Energy);
    }
}
