/*
 * Turns the typed text into a run length that respects the limit fetched at opening, and starts
 * the run with it on confirmation.
 */
#include "minigames/battle/setup/UIBattleContinuous.h"

#include "minigames/battle/setup/UIBattle.h"
#include "shell/sound/ModuleSound.h"

void UIBattleContinuous::OnInit() {
    input = GetComponent<engine::InputField>("InputField");
    input->SetText("1");
    input->onEndEdit.Add(this, [this](const std::string&) { SettleLength(); });
    OnClickWithSound("BtnClose", [] { UIMgr::Close<UIBattleContinuous>(); });
    OnClickWithSound("BtnMax", [this] { input->SetText(std::to_string(max)); });
    OnClickWithSound("BtnMin", [this] { input->SetText("1"); });
    OnClickWithSound("BtnSure", [this] {
        // The text is settled once more at this point, so the run gets the same number that the
        // field shows. A refused run leaves the dialog open.
        if (UIBattle::StartRun(SettleLength())) UIMgr::Close<UIBattleContinuous>();
    });
}

void UIBattleContinuous::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    max = Module<ModuleBattle>().GetMaxBattleTimes();
}

int UIBattleContinuous::SettleLength() {
    const int length = BattleRules::RunLength(input->GetText(), max);
    input->SetText(std::to_string(length));
    return length;
}
