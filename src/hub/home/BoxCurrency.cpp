/*
 * Shows diamonds, coins and one kind of energy, redrawn whenever UpdateUserInfo fires, and opens
 * the item dialog from the add buttons. IsSportEnery decides which energy both the text and its
 * button deal with.
 */
#include "hub/home/BoxCurrency.h"

#include "data/defs/EventDef.h"
#include "data/defs/GameDef.h"
#include "hub/goods/ModuleGoods.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "shell/login/ModuleLogin.h"

ENGINE_COMPONENT(BoxCurrency);

void BoxCurrency::Bind(Binder& bind) {
    bind("TxtEnergy", TxtEnergy);
    bind("TxtDiamond", TxtDiamond);
    bind("TxtCoin", TxtCoin);
    bind("BtnAddEnergy", BtnAddEnergy);
    bind("BtnAddDia", BtnAddDia);
    bind("BtnAddCoin", BtnAddCoin);
    bind("IsSportEnery", IsSportEnery);
}

void BoxCurrency::Start() {
    EventMgr::On(EventDef::UpdateUserInfo, this, &BoxCurrency::UpdateUI);
    // The event only reports later changes, so the first values are drawn here.
    UpdateUI();
    // The flag is read at the click, through the captured component, not when the handler is
    // added.
    BtnAddEnergy->onClick.Add([this] { GoToShop(IsSportEnery ? ItemId::SportEnergy : ItemId::Energy); });
    BtnAddDia->onClick.Add([] { GoToShop(ItemId::Diamond); });
    BtnAddCoin->onClick.Add([] { GoToShop(ItemId::Coin); });
}

void BoxCurrency::UpdateUI() {
    // Dereferenced without a test, so the user info must exist before this component starts.
    const UserInfo& player = *Module<ModuleLogin>().GetUserInfo();
    auto& goods = Module<ModuleGoods>();
    TxtDiamond->SetNumber(player.Diamond);
    TxtCoin->SetNumber(player.Coin);
    TxtEnergy->SetText(IsSportEnery ? fmt::format("{}/{}", player.SportEnergy, goods.GetCfgMaxSportEnergy())
                                    : fmt::format("{}/{}", player.Energy, goods.GetCfgMaxEnergy()));
}

void BoxCurrency::GoToShop(int itemId) { UIMgr::Open<UIGetItemWay>(itemId); }
