/*
 * Shows what one food does and lets the player eat it. OnOpen keeps the GoodsInfo from its
 * arguments and fills the texts from the food's CfgFoodType row. The sure button does not use up
 * the food itself: it fires PlayEatFoodAni with the id, which UIStress handles, and closes the
 * popup.
 */
#include "hub/stress/UIStressFoodTips.h"

#include "data/config/Tables.h"
#include "data/defs/EventDef.h"
#include "hub/goods/GoodsItemUI.h"
#include "shell/UIUtil.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr std::int64_t kMinuteMs = 60'000;

// Drops the started minute: with a limit of 30, a food bought 90 seconds ago has 30 - 1 = 29 left.
// A purchase time ahead of the clock counts as age 0 instead of adding minutes, and a food past
// its limit gives 0.
std::int64_t FreshMinutesLeft(UtcTime bought, int timeLimit) {
    const std::int64_t age = std::max<std::int64_t>((UtcTime::Now().ms - bought.ms) / kMinuteMs, 0);
    return std::max<std::int64_t>(timeLimit - age, 0);
}

}  // namespace

void UIStressFoodTips::OnInit() {
    goodsItemUI = GetComponent<GoodsItemUI>("GoodsItemUI");
    txtName = GetComponent<Text>("TxtName");
    txtCalNum = GetComponent<Text>("TxtCalNum");
    txtStressNum = GetComponent<Text>("TxtStressNum");
    txtFreshTime = GetComponent<Text>("TxtRefreshTime");
    txtJianzhi = GetComponent<Text>("TxtJianzhi");
    txtSuxing = GetComponent<Text>("TxtSuxing");
    txtTip = GetComponent<Text>("TxtTip");
    OnClick("BtnClose", OnBtnCloseClick);
    OnClick("BtnSure", WithClickSound([this] { OnBtnSureClick(); }));
}

void UIStressFoodTips::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    goodsInfo = args.Get<GoodsInfo>(0);
    goodsItemUI->SetData(goodsInfo);
    UIUtil::AddGoodsTipesAction(goodsItemUI, goodsInfo);

    const auto* row = Kestrel::Config::Expect<StaticConfig::CfgFoodType>(goodsInfo.id);
    const auto food = row ? *row : StaticConfig::CfgFoodTypeItem();
    txtName->SetText(food.Name);
    txtCalNum->SetText(fmt::format("{}卡", food.Cal));
    txtStressNum->SetNumber(food.ReducePresValue);
    // Worked out once at opening, so the number stands still while the popup is open.
    txtFreshTime->SetText(fmt::format("{}分钟", FreshMinutesLeft(goodsInfo.addTime, food.TimeLimit)));
    txtJianzhi->SetText(fmt::format("-{}", food.ReduceFatEXP));
    txtSuxing->SetText(fmt::format("-{}", food.ReduceBodyEXP));
    txtTip->GetNode()->SetActive(false);
}

void UIStressFoodTips::OnBtnSureClick() {
    EventMgr::FireEvent(EventDef::PlayEatFoodAni, goodsInfo.id);
    OnBtnCloseClick();
}

void UIStressFoodTips::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIStressFoodTips>();
}
