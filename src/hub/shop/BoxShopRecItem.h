#pragma once

#include <array>

#include "hub/shop/ModuleShop.h"
#include "shell/Screen.h"

// A gift on the recommend page: free, or given for watching a video, and then cooling down.
class BoxShopRecItem : public Component {
public:
    void SetData(const ShopItem& item);
    static std::string FormatTime(int seconds);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override { UpdateCooldown(); }

private:
    void UpdateCooldown();
    void OnBuy();
    bool NeedsVideo() const { return cfg->CostItem != 0; }

    Ref<Text> TxtNum, TxtCD;
    Ref<Image> ImgIcon, ImgItemBg;
    Ref<Node> TxtWorld, ImgVideo;
    // One for each recommended shop.
    std::array<Ref<Node>, 3> badges;
    Ref<Button> BtnGet;

    ShopItem shopItem;
    const StaticConfig::CfgShopTypeItem* cfg = nullptr;
    int coolingTime = 0;
    bool canBuy = false;
};
