/*
 * Leads away from a lost battle, either to one of three screens or just out on a tap anywhere;
 * Close takes the battle scene down together with this dialog.
 */
#include "minigames/battle/UIBattleFailure.h"

#include "data/defs/EventDef.h"
#include "hub/talent/UIAbility.h"
#include "minigames/battle/UIBattleStart.h"
#include "minigames/creation/UICreation.h"
#include "minigames/dig/UIInspire.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"

template <class Screen>
void UIBattleFailure::LeadTo(const char* button) {
    OnClick(button, WithClickSound([] {
                Close();
                UIMgr::Open<Screen>();
            }));
}

void UIBattleFailure::OnInit() {
    OnClickAnywhere(Close);
    LeadTo<UIAbility>("BtnAbilityUp");
    LeadTo<UIInspire>("BtnInspire");
    LeadTo<UICreation>("BtnCreation");
}

void UIBattleFailure::Close() {
    // A repeated tap may come after the dialog has closed, and must not fire the guide update
    // twice.
    if (!UIMgr::IsOpen<UIBattleFailure>()) return;
    UIMgr::Close<UIBattleStart>();
    UIMgr::Close<UIBattleFailure>();
    if (Module<ModuleGuide>().IsInGuid()) EventMgr::FireEvent(EventDef::WorldGuideUpdate);
}
