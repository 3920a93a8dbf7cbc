/*
 * Fills one wardrobe cell and ties it to the others through the AvatarSelect event: a tap fires
 * the cell's own ID, and each created cell hears it and shows or hides its mark.
 */
#include "hub/profile/ListAvataItemUI.h"

#include "data/defs/EventDef.h"
#include "hub/talent/ModuleTalent.h"
#include "hub/weight/AvatarSprite.h"
#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(ListAvataItemUI);

void ListAvataItemUI::Bind(Binder& bind) {
    bind("BtnAvatar", BtnAvatar);
    bind("ImgIcon", ImgIcon);
    bind("GOUnlock", GOUnlock);
    bind("ImgSelect", ImgSelect);
    bind("TxtCondition", TxtCondition);
}

void ListAvataItemUI::OnCreate() {
    EventMgr::On(EventDef::AvatarSelect, this, &ListAvataItemUI::OnAvatarSelect);
    BtnAvatar->onClick.Add(WithClickSound([this] { EventMgr::FireEvent(EventDef::AvatarSelect, selectId); }));
}

// The mark isn't touched here, so a reused cell needs OnAvatarSelect afterwards.
void ListAvataItemUI::SetData(const ListAvatarItemInfo& info) {
    selectId = info.cfg->ID;
    BtnAvatar->GetNode()->SetActive(info.IsUnlock);
    GOUnlock->SetActive(!info.IsUnlock);
    TxtCondition->SetText(fmt::format("{}斤后解锁", info.cfg->NeedLevel));
    ImgIcon->SetSprite(AvatarSprite(selectId));
}
