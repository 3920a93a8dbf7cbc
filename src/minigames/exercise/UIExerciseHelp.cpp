/*
 * Adds a list of help items to the exercise detail and keeps the chosen id in selectHelpId, which
 * the base class passes on when the exercise starts.
 */
#include "minigames/exercise/UIExerciseHelp.h"

#include "data/config/Tables.h"
#include "hub/goods/GoodsItemUI.h"
#include "hub/goods/ModuleGoods.h"
#include "shell/sound/ModuleSound.h"

void UIExerciseHelp::OnInit() {
    UIExerciseDetail::OnInit();
    listView = GetComponent<ListView>("ScrollRect");
    listView->Init("BoxItem", [this](Node* cell, int index) { ShowItem(cell, listData[index]); });
}

void UIExerciseHelp::OnOpen(const Args& args) {
    UIExerciseDetail::OnOpen(args);
    listData = Module<ModuleGoods>().GetHelpItems();
    // The last choice is kept, unless that item has run out: it could be neither seen nor taken back.
    if (std::ranges::find(listData, selectHelpId, &GoodsInfo::id) == listData.end()) selectHelpId = 0;
    listView->SetCount(static_cast<int>(listData.size()));
}

void UIExerciseHelp::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIExerciseHelp>();
}

void UIExerciseHelp::ShowItem(Node* cell, const GoodsInfo& goods) {
    // The click handler keeps a copy of the id, because goods refers into listData, which the next
    // opening replaces.
    const int id = goods.id;
    const auto* item = Kestrel::Config::Expect<StaticConfig::CfgItemType>(id);
    cell->GetComponent<GoodsItemUI>()->SetData(goods);
    cell->Get("ImgChoose")->SetActive(id == selectHelpId);
    cell->GetComponent<Text>("TxtDes")->SetText(item ? item->Desc : "");
    Clickable::Of(cell)->onClick.Set([this, id] {
        // Tapping the chosen item takes the choice back: with 7 chosen, a tap on 7 gives 0 and a
        // tap on 9 gives 9.
        selectHelpId = selectHelpId == id ? 0 : id;
        listView->RefreshShown();
    });
}
