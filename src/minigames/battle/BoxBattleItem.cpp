/*
 * Builds and fills the card of a work. Create makes a new card from an id, while SetData can also
 * refill a card that a list already has.
 */
#include "minigames/battle/BoxBattleItem.h"

#include "data/defs/GameDef.h"
#include "minigames/battle/BattleArt.h"
#include "minigames/battle/ModuleBattle.h"

ENGINE_COMPONENT(BoxBattleItem);

BoxBattleItem* BoxBattleItem::Create(int workId, Node* parent) {
    auto* card =
        ResMgr::Instantiate(BattleArt::kBundle, "BoxBattleItem", parent)->GetComponent<BoxBattleItem>();
    card->SetData(Module<ModuleBattle>().GetWorkItemById(workId));
    return card;
}

void BoxBattleItem::Bind(Binder& bind) {
    bind("ImgIcon", ImgIcon);
    bind("TxtScore", TxtScore);
    bind("TxtName", TxtName);
    bind("ImgBg", ImgBg);
}

void BoxBattleItem::SetData(const WorkItem& work) {
    // The two rows are checked apart, so a missing one leaves its part of the card unchanged.
    if (const auto* item = work.cfgItemTypeItem) {
        TxtName->SetText(item->Name);
        ImgIcon->SetSprite(ResMgr::GetSprite("item", item->Icon));
    }
    if (const auto* row = work.CfgWorksTypeItem) {
        TxtScore->SetNumber(row->Score);
        // The picture's number is the distance from Gushi, whose own works get "zdxt_frame_13-0".
        ImgBg->SetSprite(BattleArt::GetSprite(fmt::format("zdxt_frame_13-{}", row->Type - TalentId::Gushi)));
    }
}
