/*
 * Fills one food cell from a GoodsInfo and the food's row in CfgFoodType, and opens the food's
 * tips on a click.
 */
#include "hub/stress/StressItemUI.h"

#include "data/config/Tables.h"
#include "hub/goods/GoodsItemUI.h"
#include "hub/stress/UIStressFoodTips.h"

ENGINE_COMPONENT(StressItemUI);

void StressItemUI::Bind(Binder& bind) {
    bind("ImgIcon", ImgIcon);
    bind("TxtName", TxtName);
    bind("TxtCal", TxtCal);
    bind("TxtAmount", TxtAmount);
    bind("Hearts", hearts);
}

void StressItemUI::OnCreate() {
    hearts->Init("Image", [](Node*, int) {});
    // goodsInfo is read at the click, so a cell that has been filled again opens its present food.
    Clickable::Of(GetNode())->onClick.Add([this] { UIMgr::Open<UIStressFoodTips>(goodsInfo); });
}

void StressItemUI::SetData(const GoodsInfo& info) {
    goodsInfo = info;
    const auto* row = Kestrel::Config::Expect<StaticConfig::CfgFoodType>(info.id);
    const auto food = row ? *row : StaticConfig::CfgFoodTypeItem();

    GoodsItemUI::ShowIcon(ImgIcon, info.id);
    TxtName->SetText(food.Name);
    TxtCal->SetNumber(food.Cal);
    TxtAmount->SetText(fmt::format("×{}", info.amount));
    // No wider than its hearts, so that they stand in the middle.
    const int love = std::max(food.LoveNum, 0);
    // Three hearts in a list 40 high make it 120 wide. A negative LoveNum was raised to 0, so
    // neither width nor count goes below zero.
    hearts->GetNode()->SetWidth(static_cast<float>(love) * hearts->GetNode()->Height());
    hearts->SetCount(love);
}
