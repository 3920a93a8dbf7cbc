/*
 * Connects the menu buttons to the screens they open, each with the click sound.
 */
#include "hub/home/BoxButtons.h"

#include "hub/mainline/UIMainLine.h"
#include "hub/shop/UIShop.h"
#include "hub/talent/UIAbility.h"
#include "hub/task/UIDailyTask.h"
#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(BoxButtons);

void BoxButtons::Bind(Binder& bind) {
    bind("BtnStroy", BtnStroy);
    bind("BtnShop", BtnShop);
    bind("BtnAbility", BtnAbility);
    bind("BtnChat", BtnChat);
    bind("BtnTask", BtnTask);
}

// Uses the references without a null test, so Bind must have filled them first.
void BoxButtons::Start() {
    BtnStroy->onClick.Add(WithClickSound(UIMgr::Open<UIMainLine>));
    BtnShop->onClick.Add(WithClickSound(UIMgr::Open<UIShop>));
    BtnAbility->onClick.Add(WithClickSound(UIMgr::Open<UIAbility>));
    BtnTask->onClick.Add(WithClickSound(UIMgr::Open<UIDailyTask>));
    // Chat opens no screen: its click only plays the sound, and the button is then switched off.
    BtnChat->onClick.Add(PlayClickSound);
    BtnChat->GetNode()->SetActive(false);
}
