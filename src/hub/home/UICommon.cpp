/*
 * Shows the player's name, energy, diamonds and coins, and opens other screens from its menu
 * buttons. OnInit wires the buttons and looks up the texts once. OnOpen fills the texts and then
 * listens for UpdateUserInfo, and OnClose stops listening, so changes made while the screen is
 * closed are picked up by the next opening.
 */
#include "hub/home/UICommon.h"

#include "data/defs/EventDef.h"
#include "hub/mainline/UIMainLine.h"
#include "hub/profile/UIPlayerInfo.h"
#include "hub/talent/UIAbility.h"
#include "hub/weight/UIWeight.h"
#include "phone/UIPhone.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

void UICommon::OnInit() {
    OnClick("BtnHead", WithClickSound(UIMgr::Open<UIPlayerInfo>));
    OnClick("BtnStroy", WithClickSound(UIMgr::Open<UIMainLine>));
    OnClick("BtnShop", PlayClickSound);
    OnClick("BtnAbility", WithClickSound(UIMgr::Open<UIAbility>));
    OnClick("BtnChat", WithClickSound(UIMgr::Open<UIPhone>));
    OnClick("BtnWeight", WithClickSound(UIMgr::Open<UIWeight>));
    txtName = GetComponent<Text>("TxtName");
    txtEnergy = GetComponent<Text>("TxtEnegy");
    txtDiamond = GetComponent<Text>("TxtDiamond");
    txtCoin = GetComponent<Text>("TxtCoin");
}

void UICommon::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    UpdateUI();
    EventMgr::On(EventDef::UpdateUserInfo, this, &UICommon::UpdateUI);
}

void UICommon::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::UpdateUserInfo, this, &UICommon::UpdateUI);
}

void UICommon::UpdateUI() {
    // The user info must be loaded before the screen opens, because this runs straight from
    // OnOpen.
    const UserInfo& player = *Module<ModuleLogin>().GetUserInfo();
    txtName->SetText(player.Name);
    txtEnergy->SetNumber(player.Energy);
    txtDiamond->SetNumber(player.Diamond);
    txtCoin->SetNumber(player.Coin);
}
