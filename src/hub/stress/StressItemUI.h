#pragma once

#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

// One food in the fridge: its picture, its calories, and hearts for how much the heroine likes it.
class StressItemUI : public Component {
public:
    void SetData(const GoodsInfo& info);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    Ref<Image> ImgIcon;
    Ref<Text> TxtName, TxtCal, TxtAmount;
    Ref<ListView> hearts;
    GoodsInfo goodsInfo;
};
