#pragma once

#include "hub/shop/ModuleShop.h"
#include "shell/Screen.h"

class GoodsItemUI;

// Asks how many of a good to buy. Opened with its ShopItem.
class UIShopTips : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    // Keeps the count within what can be bought.
    void UpdateBuyNum(int count);
    void UpdateCostNum();
    void OnBtnSureClick();

    Ref<Text> txtName, txtContent, txtNum, txtRemain, txtAmount, txtBuyNum;
    Ref<Image> imgCostIcon;
    Ref<GoodsItemUI> scriptGoodsItem;
    ShopItem shopItem;
    int unitPrice = 0;
    int buyNum = 1;
    // What both the stock and the purse allow. Below 1, the dialog buys nothing.
    int MaxBuyNum = 0;
};
