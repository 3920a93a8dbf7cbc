/*
 * Shows the login module's user info as texts and opens the dialogs that edit the name and the
 * birthday. Refresh rewrites all of them, once on opening and again at each UpdateUserInfo event
 * until closing, so a change announced that way appears without reopening the card.
 */
#include "hub/profile/UIPlayerInfo.h"

#include "data/defs/EventDef.h"
#include "engine/core/Clock.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/profile/UIBirthdayEdit.h"
#include "hub/profile/UINameEdit.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

void UIPlayerInfo::OnInit() {
    txtName = GetComponent<Text>("TxtName");
    txtBirthday = GetComponent<Text>("TxtBirthday");
    txtMainline = GetComponent<Text>("TxtMainline");
    txtStartTime = GetComponent<Text>("TxtStartTime");
    OnClick("BtnNameEdit", WithClickSound([] { UIMgr::Open<UINameEdit>(); }));
    OnClick("BtnBirthdayEdit", WithClickSound([] { UIMgr::Open<UIBirthdayEdit>(); }));
    OnClick("BtnAvatarEdit", PlayClickSound);
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIPlayerInfo>(); }));
}

void UIPlayerInfo::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    EventMgr::On(EventDef::UpdateUserInfo, this, &UIPlayerInfo::Refresh);
    Refresh();
}

void UIPlayerInfo::OnClose() {
    EventMgr::Off(EventDef::UpdateUserInfo, this, &UIPlayerInfo::Refresh);
    UIBase::OnClose();
}

void UIPlayerInfo::Refresh() {
    // The user info must be loaded before this screen opens.
    const UserInfo& user = *Module<ModuleLogin>().userInfo;
    txtName->SetText(user.Name);
    txtBirthday->SetText(user.Birthday);
    // Without a birthday the text is blank, and this node is shown.
    GetChildObject("NoBirthday")->SetActive(user.Birthday.empty());

    // A step of 0 or less is read as step 1. If the step has no row, the text is left blank.
    const auto* step = Module<ModuleMainline>().GetMainlineCfgById(std::max(user.Mainline, 1));
    txtMainline->SetText(step ? step->StoryName : "");

    const engine::DateTime start = engine::Clock::ToLocal(user.LoginTime.ms);
    txtStartTime->SetText(fmt::format("{:04}-{:02}-{:02}", start.year, start.month, start.day));
}
