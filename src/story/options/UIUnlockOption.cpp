/*
 * Shows the key price of a locked choice and, when confirmed, asks for the unlock and reports
 * success.
 */
#include "story/options/UIUnlockOption.h"

#include "data/config/GameConfig.h"
#include "data/defs/GameDef.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/ServerHelp.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "story/options/OptionRules.h"

namespace {

constexpr Color kAffordable = Color::Hex(0xFFFFFF), kTooDear = Color::Hex(0xCA1C00);

int Price() { return GameConfig::Get(GameConfig::kOptionKeyPrice); }

bool CanAfford() { return ServerHelp::GetItemsManager().GetAmount(ItemId::Storykey) >= Price(); }

}  // namespace

void UIUnlockOption::OnInit() {
    txtCost = GetComponent<Text>("TxtCost");
    OnClick("BtnClose", [] { UIMgr::Close<UIUnlockOption>(); });
    OnClick("BtnDiamondSure", [this] { OnBtnDiamondSure(); });
}

void UIUnlockOption::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    // The order matches the call that opens this dialog: the choice's number, then the step's
    // identity.
    index = args.Get<int>(0);
    identy = args.Get<std::string>(1);
    txtCost->SetNumber(Price());
    txtCost->SetColor(CanAfford() ? kAffordable : kTooDear);
}

void UIUnlockOption::OnBtnDiamondSure() {
    // The amount is checked again at each press, and the dialog stays open when it falls short, so
    // keys gained meanwhile count.
    if (!CanAfford()) return UIMgr::Open<UIGetItemWay>(ItemId::Storykey);
    // Success is judged from a fresh record below, not from this call.
    ServerHelp::UnlockByCostItem(ServerHelp::CurrentPlayerId(), identy, index);
    UIMgr::Close<UIUnlockOption>();
    // A record of choices that cannot be read is left alone, and then nothing was spent or opened.
    if (ChoiceRecord(identy).IsOpen(index)) UIUtil::ShowTips("解锁成功");
}
