/*
 * Sells a configured number of dig steps at either of two prices. Both buttons compare the price
 * with what the player holds and then go through Buy, which takes the payment and announces the
 * steps inside one DigStore change. The dialog never touches the board: a listener to PurchaseStep
 * has to add the steps.
 */
#include "minigames/dig/UIPurchaseSteps.h"

#include "data/config/GameConfig.h"
#include "data/defs/EventDef.h"
#include "data/rules/ServerHelp.h"
#include "minigames/dig/DigStore.h"
#include "shell/UIUtil.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

namespace {

// Looked up at each use, so the balance is the current one. Requires userInfo to be set.
const UserInfo& Player() { return *Module<ModuleLogin>().userInfo; }

void ShowPrice(Text& text, int price, int held) {
    constexpr Color kRed{1, 0, 0};
    text.SetNumber(price);
    // Holding exactly the price is enough: at a price of 10, 9 shows red and 10 does not.
    text.SetColor(held < price ? kRed : Color{});
}

}  // namespace

void UIPurchaseSteps::OnInit() {
    DiamondText = GetComponent<Text>("DiamondText");
    EnergyText = GetComponent<Text>("EnergyText");
    buyStep = GetComponent<Text>("BuyStep");
    purchaseStep = GameConfig::Get(GameConfig::kDigStepsBought);
    purchaseNeedEnergy = GameConfig::Get(GameConfig::kDigEnergyPrice);
    purchaseNeedDiamond = GameConfig::Get(GameConfig::kDigDiamondPrice);

    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIPurchaseSteps>(); }));
    OnClick("BtnEnergySure", WithClickSound([this] {
                Log::Info("能量饮料");
                if (Player().Energy < purchaseNeedEnergy) return UIUtil::ShowTips("当前能量饮料不足");
                // Buy gets the setting and not the number compared above; whether the player pays
                // is decided by ChangeEnergyOrDiamond.
                Buy(ItemId::Energy, GameConfig::kDigEnergyPrice);
            }));
    OnClick("BtnDiamondSure", WithClickSound([this] {
                Log::Info("草莓晶体");
                if (Player().Diamond < purchaseNeedDiamond) return UIUtil::ShowTips("当前草莓晶不足");
                Buy(ItemId::Diamond, GameConfig::kDigDiamondPrice);
            }));
}

void UIPurchaseSteps::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    buyStep->SetNumber(purchaseStep);
    ShowPrice(*EnergyText, purchaseNeedEnergy, Player().Energy);
    ShowPrice(*DiamondText, purchaseNeedDiamond, Player().Diamond);
}

void UIPurchaseSteps::OnClose() {
    EventMgr::FireEvent(EventDef::PurchaseStep, kClosed);
    UIBase::OnClose();
}

void UIPurchaseSteps::Buy(int currency, int priceSetting) {
    // Once the dialog is closing nobody hears of the steps, so nothing may be paid for them.
    if (!UIMgr::IsOpen<UIPurchaseSteps>() || purchaseStep <= 0) return;
    // Kept outside the lambda because CommitWith returns normally for a refused payment too; only
    // a failure throws, and then the dialog stays open.
    bool paid = false;
    // Made before anything is written, since it covers only the board's changes from this point
    // on.
    DigStore::Change change;
    change.CommitWith([&] {
        paid = ServerHelp::ChangeEnergyOrDiamond(currency, priceSetting, Player().ID);
        // The dig screen adds the steps to the board as it hears of them, inside the same change.
        if (paid) EventMgr::FireEvent(EventDef::PurchaseStep, purchaseStep);
        return paid;
    });
    if (!paid) return;
    UIUtil::ShowTips("购买成功");
    UIMgr::Close<UIPurchaseSteps>();
}
