/*
 * Draws one gift and runs its cooldown on screen. SetData stores the entry, its config row and the
 * shop's cooling time, and picks the badge and colours by shop type. UpdateCooldown then runs at
 * once and again from each Update, swapping the timer for the label when the time is up. A tap is
 * reported and handed to ModuleShop, which decides whether the gift is given.
 */
#include "hub/shop/BoxShopRecItem.h"

#include "hub/goods/GoodsItemUI.h"

ENGINE_COMPONENT(BoxShopRecItem);

namespace {

struct Look {
    int shopType;
    const char* badge;
    const char* background;
    Color numberColor;
};
// This needs a row for each slot in badges, because both are read with the same index. A row's
// badge is also the name that its slot is bound to.
constexpr Look kLooks[] = {{1, "Img1", "tj1", Color::Hex(0xFCF8FF)},
                           {2, "Img2", "tj2", Color::Hex(0xFCF8FF)},
                           {6, "Img3", "tj3", Color::Hex(0xF7A4B7)}};

constexpr float kLabelBesideVideoX = 25.3f;

}  // namespace

void BoxShopRecItem::Bind(Binder& bind) {
    bind("TxtNum", TxtNum);
    bind("TxtCD", TxtCD);
    bind("ImgIcon", ImgIcon);
    bind("ImgItemBg", ImgItemBg);
    bind("TxtWorld", TxtWorld);
    bind("ImgVideo", ImgVideo);
    bind("BtnGet", BtnGet);
    for (size_t i = 0; i < badges.size(); ++i) bind(kLooks[i].badge, badges[i]);
}

void BoxShopRecItem::OnCreate() {
    BtnGet->onClick.Add([this] { OnBuy(); });
}

void BoxShopRecItem::SetData(const ShopItem& item) {
    const ModuleShop& shop = Module<ModuleShop>();
    shopItem = item;
    cfg = shop.GetCfgById(item.id);
    if (!cfg) return;

    TxtNum->SetText(fmt::format("x{}", cfg->GoodsNum));
    GoodsItemUI::ShowIcon(ImgIcon, cfg->GoodsItem);
    // NeedsVideo reads cfg, so this has to come after the null check.
    TxtWorld->SetLocalX(NeedsVideo() ? kLabelBesideVideoX : 0);
    // Cleared first, or a reused cell whose type has no look would keep its last background.
    ImgItemBg->SetSprite(nullptr);
    for (size_t i = 0; i < badges.size(); ++i) {
        const Look& look = kLooks[i];
        badges[i]->SetActive(look.shopType == item.type);
        if (look.shopType != item.type) continue;
        ImgItemBg->SetSprite(ResMgr::GetSprite("uishop", look.background));
        TxtNum->SetColor(look.numberColor);
    }

    const auto* rules = shop.GetCfgSetById(item.type);
    coolingTime = rules ? rules->CoolingTime : 0;
    // Now rather than next frame, so that a cooldown shows at once.
    UpdateCooldown();
}

std::string BoxShopRecItem::FormatTime(int seconds) {
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

void BoxShopRecItem::UpdateCooldown() {
    // Update can run before SetData has found a row.
    if (!cfg) return;
    const int64_t secondsLeft = ModuleShop::CooldownLeft(shopItem, coolingTime);
    canBuy = secondsLeft <= 0;
    if (!canBuy) TxtCD->SetText(FormatTime(static_cast<int>(secondsLeft)));
    TxtCD->GetNode()->SetActive(!canBuy);
    TxtWorld->SetActive(canBuy);
    ImgVideo->SetActive(canBuy && NeedsVideo());
}

void BoxShopRecItem::OnBuy() {
    if (!cfg) return;
    ModuleShop& shop = Module<ModuleShop>();
    shop.ReportTap(cfg->ID);
    // The shop judges by its stock, which a purchase changes before this copy is redrawn.
    shop.TakeGift(cfg->ID);
}
