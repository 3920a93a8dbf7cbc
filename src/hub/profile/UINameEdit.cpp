/*
 * Takes a typed or random name and passes it on if something of it can be drawn and a rename card
 * is held. The card count is shown on opening and again at each UpdateUserInfo event until the
 * dialog closes.
 */
#include "hub/profile/UINameEdit.h"

#include "data/defs/EventDef.h"
#include "data/util/StringUtil.h"
#include "hub/goods/ModuleGoods.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr Color kEnough = Color::Hex(0xFFFFFF);
constexpr Color kShort = Color::Hex(0xCA1C00);

int CardsHeld() { return Module<ModuleGoods>().GetAmount(ItemId::ChangeName); }

}  // namespace

void UINameEdit::OnInit() {
    inputField = GetComponent<engine::InputField>("InputField");
    txtNum = GetComponent<Text>("TxtNum");
    OnClick("BtnClose", OnBtnCloseClick);
    OnClick("BtnSure", WithClickSound([this] { OnBtnSureClick(); }));
    OnClick("BtnRandom",
            WithClickSound([this] { inputField->SetText(Module<ModuleLogin>().GetRandomName()); }));
}

void UINameEdit::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    inputField->SetText("");
    ShowCards();
    // A card can be bought in a shop that opens over this dialog.
    EventMgr::On(EventDef::UpdateUserInfo, this, &UINameEdit::ShowCards);
}

void UINameEdit::OnClose() {
    EventMgr::Off(EventDef::UpdateUserInfo, this, &UINameEdit::ShowCards);
    UIBase::OnClose();
}

void UINameEdit::ShowCards() {
    // The 1 is the price of a rename: "1/3" is shown in white, "1/0" in red.
    txtNum->SetText(fmt::format("1/{}", CardsHeld()));
    txtNum->SetColor(CardsHeld() > 0 ? kEnough : kShort);
}

void UINameEdit::OnBtnSureClick() {
    const std::string name = inputField->GetText();
    // The attempt ends here without a message, and the dialog stays open.
    if (StringUtil::DrawableName(name).empty()) return;
    // This dialog isn't closed here, so the typed name is still in the field once a card has been
    // obtained.
    if (CardsHeld() <= 0) return UIMgr::Open<UIGetItemWay>(ItemId::ChangeName);
    Module<ModuleLogin>().ChangeName(name);
    OnBtnCloseClick();
}

void UINameEdit::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UINameEdit>();
}
