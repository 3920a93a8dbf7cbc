#include "hub/profile/UIPlayerInfo.h"

#include "data/defs/EventDef.h"
#include "engine/core/Clock.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/profile/UIBirthdayEdit.h"
#include "hub/profile/UINameEdit.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

void UIPlayerInfo::OnInit() {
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
    const UserInfo& user = *Module<ModuleLogin>().userInfo;
    GetComponent<Text>("TxtName")->SetText(user.Name);
    GetComponent<Text>("TxtBirthday")->SetText(user.Birthday);
    GetChildObject("NoBirthday")->SetActive(user.Birthday.empty());

    const auto* step = Module<ModuleMainline>().GetMainlineCfgById(std::max(user.Mainline, 1));
    GetComponent<Text>("TxtMainline")->SetText(step ? step->StoryName : "");

    const engine::DateTime start = engine::Clock::ToLocal(user.LoginTime.ms);
    GetComponent<Text>("TxtStartTime")
        ->SetText(fmt::format("{:04}-{:02}-{:02}", start.year, start.month, start.day));
}
