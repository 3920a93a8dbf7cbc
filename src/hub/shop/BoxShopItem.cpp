/*
 * Draws one good for sale and leads a tap on it to the purchase dialog. SetData keeps a copy of
 * the stock entry together with its config row, and the price and the tap both work from these.
 * Nothing is bought here: a tap is reported, then ends in a tip or in UIShopTips.
 */
#include "hub/shop/BoxShopItem.h"

#include "hub/goods/GoodsItemUI.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/shop/UIShopTips.h"
#include "shell/UIUtil.h"

ENGINE_COMPONENT(BoxShopItem);

namespace {

constexpr int kUnlimited = 9999;

std::string ItemName(int id) {
    const auto* item = Module<ModuleGoods>().GetItemCfgById(id);
    return item ? item->Name : "";
}

}  // namespace

void BoxShopItem::Bind(Binder& bind) {
    bind("TxtNum", TxtNum);
    bind("TxtCostNum", TxtCostNum);
    bind("TxtName", TxtName);
    bind("TxtTip", TxtTip);
    bind("TxtDiscount", TxtDiscount);
    bind("ImgIcon", ImgIcon);
    bind("ImgCostIcon", ImgCostIcon);
    bind("ImgDiscount", ImgDiscount);
    bind("ImgSellOut", ImgSellOut);
    bind("BtnBuy", BtnBuy);
}

void BoxShopItem::OnCreate() {
    BtnBuy->onClick.Add([this] { OnBuy(); });
}

void BoxShopItem::SetData(const ShopItem& item) {
    shopItem = item;
    cfg = Module<ModuleShop>().GetCfgById(item.id);
    // Without a row the cell keeps what it showed before, and OnBuy ignores taps.
    if (!cfg) return;

    TxtName->SetText(ItemName(cfg->GoodsItem));
    TxtNum->SetText(fmt::format("x{}", cfg->GoodsNum));
    GoodsItemUI::ShowIcon(ImgIcon, cfg->GoodsItem);
    GoodsItemUI::ShowIcon(ImgCostIcon, cfg->CostItem);
    TxtCostNum->SetNumber(GetRealPrice());

    // With 5 allowed and 2 bought, 3 are left. At 0 the tip is blank and the sold-out mark
    // appears, except for an unlimited good.
    const int left = cfg->BuyTimes - item.buyNumber;
    const bool unlimited = cfg->BuyTimes == kUnlimited;
    TxtTip->SetText(unlimited ? "不限量" : left > 0 ? fmt::format("剩余：{}", left) : "");
    ImgSellOut->SetActive(!unlimited && left <= 0);

    ImgDiscount->SetActive(item.discount != ShopItem::kFullPrice);
    // The discount field equals kFullPrice when nothing is taken off, so the label shows the
    // difference.
    TxtDiscount->SetText(fmt::format("-{}", ShopItem::kFullPrice - item.discount));
}

int BoxShopItem::GetRealPrice() const {
    return cfg ? static_cast<int>(shopItem.UnitPrice(cfg->CostItemNum)) : 0;
}

void BoxShopItem::OnBuy() {
    if (!cfg) return;
    Module<ModuleShop>().ReportTap(cfg->ID);
    // This asks for the price of one unit; the dialog limits larger counts.
    if (Module<ModuleGoods>().GetAmount(cfg->CostItem) < GetRealPrice()) {
        return UIUtil::ShowTips(ItemName(cfg->CostItem) + "不足");
    }
    UIMgr::Open<UIShopTips>(shopItem);
}
