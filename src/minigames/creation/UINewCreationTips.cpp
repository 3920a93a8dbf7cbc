/*
 * Fills the dialog from the item id that GoNextLv passes when it opens it.
 */
#include "minigames/creation/UINewCreationTips.h"

#include "hub/goods/GoodsItemUI.h"
#include "minigames/creation/ModuleCreation.h"
#include "shell/sound/ModuleSound.h"

void UINewCreationTips::OnInit() {
    for (const char* button : {"BtnClose", "BtnSure"}) {
        OnClick(button, WithClickSound([] { UIMgr::Close<UINewCreationTips>(); }));
    }
}

void UINewCreationTips::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    const int itemId = args.Get<int>(0);
    // The item's texts and the work's score come from two tables, looked up separately, so an id
    // missing from one still shows what the other knows.
    if (const auto* item = Kestrel::Config::GetItem<StaticConfig::CfgItemType>(itemId)) {
        GetComponent<Text>("TxtName")->SetText(item->Name);
        GetComponent<Text>("TxtDes")->SetText(item->Desc);
        GetComponent<GoodsItemUI>("GoodsItemUI")->SetData({itemId, 1});
    }
    if (const auto* work = Module<ModuleCreation>().GetWorkCfgById(itemId)) {
        GetComponent<Text>("TxtScore")->SetNumber(work->Score);
    }
}
