/*
 * Keeps the state of one attempt in two lists: curMapData holds the cells still free,
 * tempUsedGoods one id for each part laid. GetLegoItems subtracts the second list from the goods
 * owned, so a placed part leaves the offer while the player still owns it. ResetOpData refills the
 * first list and empties the second; GoNextLv hands the used ids over before doing the same.
 */
#include "minigames/creation/ModuleCreation.h"

#include <algorithm>

#include "data/rules/ServerHelp.h"
#include "hub/goods/ModuleGoods.h"
#include "minigames/creation/UINewCreationTips.h"

using namespace StaticConfig;
using Kestrel::Config;

int ModuleCreation::GetCurPass() const { return ServerHelp::GetCurPass(ServerHelp::CurrentPlayerId()); }

int ModuleCreation::MaxLv() const { return static_cast<int>(Config::GetDataInfo<CfgCreateGame>().size()); }

std::vector<int> ModuleCreation::GetGameMapCfg() {
    // Cleared first, so that IsFull stays false after an early return even when curMapData is
    // empty.
    hasShape = false;
    const auto* level = GetCurPass() > MaxLv() ? nullptr : Config::Expect<CfgCreateGame>(GetCurPass());
    if (!level || level->Subject.empty()) return {};
    const auto cells = ShapeGrid::ParseShape(level->Subject);
    if (!cells) {
        Log::Error("The shape of creation level {} cannot be read", level->ID);
        return {};
    }
    hasShape = true;
    curMapData = *cells;
    return curMapData;
}

std::vector<LegoItem> ModuleCreation::GetLegoItems(std::string_view spec) const {
    std::vector<LegoItem> items;
    for (GoodsInfo goods : Module<ModuleGoods>().GetGoodsByType(GoodsType::Lego)) {
        const auto* cfg = Config::GetItem<CfgLegoPart>(goods.id);
        // The loop variable is a copy, so the owned amount is untouched: 3 owned with 2 placed
        // leaves 1 on offer.
        goods.amount -= CountListVal(goods.id);
        if (!cfg || goods.amount <= 0 || (!spec.empty() && cfg->Spec != spec)) continue;
        if (const auto size = ShapeGrid::ParseFootprint(cfg->Spec)) {
            items.push_back({cfg, goods, *size});
        } else {
            Log::Error("Part {} has the unsound footprint \"{}\"", cfg->ID, cfg->Spec);
        }
    }
    return items;
}

int ModuleCreation::CountListVal(int itemId) const {
    return static_cast<int>(std::ranges::count(tempUsedGoods, itemId));
}

void ModuleCreation::Place(const Placement& placement) {
    ShapeGrid::Cover(placement.block, curMapData);
    AddUsedGoods(placement.item.goodsInfo.id);
}

std::vector<ModuleCreation::Placement> ModuleCreation::AutoFill() {
    std::vector<Placement> laid;
    for (const LegoItem& item : GetLegoItems("")) {
        for (int i = 0; i < item.goodsInfo.amount; ++i) {
            const auto block = ShapeGrid::FirstFit(item.size, curMapData);
            // The free cells only shrink here, so once one piece finds no room, no further piece
            // of that kind can.
            if (!block) break;
            Place(laid.emplace_back(item, *block));
        }
    }
    return laid;
}

void ModuleCreation::ResetOpData() {
    GetGameMapCfg();
    tempUsedGoods.clear();
}

void ModuleCreation::GoNextLv() {
    if (!IsFull()) return;
    const int reward = Config::GetItem<CfgCreateGame>(GetCurPass())->Reward;
    if (reward != 0) {
        // Parts are not spent on a work that the tables do not know.
        if (!Config::Expect<CfgItemType>(reward)) return;
        UIMgr::Open<UINewCreationTips>(reward);
    }
    // The used ids must be passed on before ResetOpData empties the list.
    ServerHelp::CompleteCreation(tempUsedGoods, ServerHelp::CurrentPlayerId());
    ResetOpData();
}

const CfgWorksTypeItem* ModuleCreation::GetWorkCfgById(int itemId) const {
    return Config::GetItem<CfgWorksType>(itemId);
}
