#pragma once

#include "shell/Screen.h"

// The bar of energy, diamonds and coins, each with a button that says where more can be had.
class BoxCurrency : public Component {
public:
    void UpdateUI();
    static void GoToShop(int itemId);

private:
    void Bind(Binder& bind) override;
    void Start() override;

    Ref<Text> TxtEnergy, TxtDiamond, TxtCoin;
    Ref<Button> BtnAddEnergy, BtnAddDia, BtnAddCoin;
    // Shows sport energy in place of ordinary energy.
    bool IsSportEnery = false;
};
