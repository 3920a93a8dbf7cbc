#pragma once

#include "hub/shop/ModuleShop.h"
#include "shell/Screen.h"

// Asks how many of a good to buy. Opened with its ShopItem.
class UIShopTips : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void SetBuyNum(int count);
    void OnBtnSureClick();

    Ref<Text> txtAmount, txtBuyNum;
    ShopItem shopItem;
    int unitPrice = 0;
    int buyNum = 1;
    // What both the stock and the purse allow. Below 1, the dialog buys nothing.
    int MaxBuyNum = 0;
};
