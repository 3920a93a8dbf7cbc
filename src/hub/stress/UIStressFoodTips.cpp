#include "hub/stress/UIStressFoodTips.h"

#include "data/config/Tables.h"
#include "data/defs/EventDef.h"
#include "hub/goods/GoodsItemUI.h"
#include "shell/UIUtil.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr std::int64_t kMinuteMs = 60'000;

std::int64_t FreshMinutesLeft(UtcTime bought, int timeLimit) {
    const std::int64_t age = std::max<std::int64_t>((UtcTime::Now().ms - bought.ms) / kMinuteMs, 0);
    return std::max<std::int64_t>(timeLimit - age, 0);
}

}  // namespace

void UIStressFoodTips::OnInit() {
    OnClick("BtnClose", OnBtnCloseClick);
    OnClick("BtnSure", WithClickSound([this] { OnBtnSureClick(); }));
}

void UIStressFoodTips::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    goodsInfo = args.Get<GoodsInfo>(0);
    auto* goodsItemUI = GetComponent<GoodsItemUI>("GoodsItemUI");
    goodsItemUI->SetData(goodsInfo);
    UIUtil::AddGoodsTipesAction(goodsItemUI, goodsInfo);

    const auto* row = Kestrel::Config::Expect<StaticConfig::CfgFoodType>(goodsInfo.id);
    const auto food = row ? *row : StaticConfig::CfgFoodTypeItem();
    GetComponent<Text>("TxtName")->SetText(food.Name);
    GetComponent<Text>("TxtCalNum")->SetText(fmt::format("{}卡", food.Cal));
    GetComponent<Text>("TxtStressNum")->SetNumber(food.ReducePresValue);
    GetComponent<Text>("TxtRefreshTime")
        ->SetText(fmt::format("{}分钟", FreshMinutesLeft(goodsInfo.addTime, food.TimeLimit)));
    GetComponent<Text>("TxtJianzhi")->SetText(fmt::format("-{}", food.ReduceFatEXP));
    GetComponent<Text>("TxtSuxing")->SetText(fmt::format("-{}", food.ReduceBodyEXP));
    GetChildObject("TxtTip")->SetActive(false);
}

void UIStressFoodTips::OnBtnSureClick() {
    EventMgr::FireEvent(EventDef::PlayEatFoodAni, goodsInfo.id);
    OnBtnCloseClick();
}

void UIStressFoodTips::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIStressFoodTips>();
}
