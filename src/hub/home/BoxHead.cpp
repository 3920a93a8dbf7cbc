/*
 * Shows the name from the login module's user info, drawn when the component starts and again at
 * each UpdateUserInfo event, and opens the profile on a tap.
 */
#include "hub/home/BoxHead.h"

#include "data/defs/EventDef.h"
#include "hub/profile/UIPlayerInfo.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(BoxHead);

void BoxHead::Bind(Binder& bind) {
    bind("BtnHead", BtnHead);
    bind("TxtName", TxtName);
}

void BoxHead::Start() {
    BtnHead->onClick.Add(WithClickSound(UIMgr::Open<UIPlayerInfo>));
    EventMgr::On(EventDef::UpdateUserInfo, this, &BoxHead::UpdateUI);
    UpdateUI();
}

void BoxHead::UpdateUI() { TxtName->SetText(Module<ModuleLogin>().GetUserInfo()->Name); }
