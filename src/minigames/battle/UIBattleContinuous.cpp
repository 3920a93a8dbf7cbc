/*
 * Lets the player set the length of a run by typing it or with the two limit buttons, then settles
 * it against the limit read at opening and hands it to UIBattle::StartRun.
 */
#include "minigames/battle/UIBattleContinuous.h"

#include "minigames/battle/UIBattle.h"
#include "shell/sound/ModuleSound.h"

void UIBattleContinuous::OnInit() {
    input = GetComponent<engine::InputField>("InputField");
    input->SetText("1");
    input->onEndEdit.Add(this, [this](const std::string&) { SettleLength(); });
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIBattleContinuous>(); }));
    OnClick("BtnMax", WithClickSound([this] { input->SetText(std::to_string(max)); }));
    OnClick("BtnMin", WithClickSound([this] { input->SetText("1"); }));
    OnClick("BtnSure", WithClickSound([this] {
                // The dialog stays open when the run is refused, so another length can be tried.
                if (UIBattle::StartRun(SettleLength())) UIMgr::Close<UIBattleContinuous>();
            }));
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
