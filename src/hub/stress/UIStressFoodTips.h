#pragma once

#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

class GoodsItemUI;

// What a food does, and the button to eat it. Its argument is the food's GoodsInfo.
class UIStressFoodTips : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void OnBtnSureClick();
    static void OnBtnCloseClick();

    GoodsInfo goodsInfo;
    Ref<GoodsItemUI> goodsItemUI;
    Ref<Text> txtName, txtCalNum, txtStressNum, txtFreshTime, txtJianzhi, txtSuxing, txtTip;
};
