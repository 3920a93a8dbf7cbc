#pragma once

#include "shell/Screen.h"

// Sells dig steps for energy or for diamonds. It fires PurchaseStep with the steps bought, and with kClosed
// whenever it closes.
class UIPurchaseSteps : public UIBase {
public:
    static constexpr int kClosed = -1;

    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void Buy(int currency, int priceSetting);

    int purchaseStep = 0;
    int purchaseNeedEnergy = 0;
    int purchaseNeedDiamond = 0;
    Ref<Text> DiamondText;
    Ref<Text> EnergyText;
    Ref<Text> buyStep;
};
