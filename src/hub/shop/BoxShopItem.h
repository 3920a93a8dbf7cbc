/*
 * Keeps the stock entry and config row last given to SetData, so that price and tap concern the
 * same good.
 */
#pragma once

#include "hub/shop/ModuleShop.h"
#include "shell/Screen.h"

// A good on the exchange page.
class BoxShopItem : public Component {
public:
    void SetData(const ShopItem& item);
    int GetRealPrice() const;
    void OnBuy();

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    Ref<Text> TxtNum, TxtCostNum, TxtName, TxtTip, TxtDiscount;
    Ref<Image> ImgIcon, ImgCostIcon;
    Ref<Node> ImgDiscount, ImgSellOut;
    Ref<Button> BtnBuy;
    ShopItem shopItem;
    // Null if no row was found; the price is then 0.
    const StaticConfig::CfgShopTypeItem* cfg = nullptr;
};
