/*
 * Previews an avatar and asks the login module to change into it. Opening copies the avatar list
 * and selects the worn avatar before it fills the list view, whose cells read both. A tap in a
 * cell comes back as the AvatarSelect event and ends in Select, which sets the ID that the replace
 * button sends on.
 */
#include "hub/profile/UIAvataEdit.h"

#include "data/defs/EventDef.h"
#include "hub/profile/ListAvataItemUI.h"
#include "hub/weight/AvatarSprite.h"
#include "shell/UIUtil.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

namespace {

int WornAvatar() { return Module<ModuleLogin>().userInfo->WeightImgID; }

}  // namespace

void UIAvataEdit::OnInit() {
    imgAvatar = GetChildObject("ImgAvatar")->Child(0)->GetComponent<Image>();
    btnReplace = GetChildObject("BtnReplace");
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIAvataEdit>(); }));
    OnClick("BtnReplace", WithClickSound([this] { OnBtnReplaceClick(); }));

    listView = GetComponent<ListView>("ScrollRectAvatar");
    listView->Init("Box", [this](Node* item, int index) {
        auto* cell = item->GetComponent<ListAvataItemUI>();
        cell->SetData(listData[index]);
        // SetData leaves the mark alone, so a cell that scrolls in is told the present selection,
        // once it has its ID.
        cell->OnAvatarSelect(selectId);
    });
}

void UIAvataEdit::OnOpen(const Args& args) {
    EventMgr::On(EventDef::AvatarSelect, this, &UIAvataEdit::Select);
    UIBase::OnOpen(args);
    listData = Module<ModuleTalent>().GetListAvatarData();
    Select(WornAvatar());
    listView->SetCount(static_cast<int>(listData.size()));
}

void UIAvataEdit::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::AvatarSelect, this, &UIAvataEdit::Select);
}

void UIAvataEdit::Select(int id) {
    selectId = id;
    btnReplace->SetActive(id != WornAvatar());
    imgAvatar->SetSprite(AvatarSprite(id));
    UIUtil::SetNativeSize(imgAvatar);
}

// The button stays until the next selection.
void UIAvataEdit::OnBtnReplaceClick() { Module<ModuleLogin>().ChangeWeightImgID(selectId); }
