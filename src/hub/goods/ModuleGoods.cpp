/*
 * Answers questions about held items from a pointer to a map that the item rules own, and hands
 * spending to ServerHelp under the current player's id. Load sets the pointer; before it, queries
 * see an empty map. The lists and rows returned are copies, so a screen that keeps one must ask
 * again after a change.
 */
#include "hub/goods/ModuleGoods.h"

#include "data/config/Tables.h"
#include "data/rules/EnergyManage.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/TalentRules.h"

using namespace StaticConfig;
using Kestrel::Config;

void ModuleGoods::Load(const std::string& playerId) { dicItems = &ServerHelp::GetItemsByPlayerId(playerId); }

const ItemMap& ModuleGoods::GetItems() const {
    // Static, so that the reference handed out stays valid after the call.
    static const ItemMap kNothing;
    return dicItems ? *dicItems : kNothing;
}

std::string ModuleGoods::GetKey(int itemId, const std::string& playerId) const {
    return ItemsManager::GetKey(itemId, playerId);
}

ItemEntity ModuleGoods::GetItemEntityById(int itemId) const {
    const auto held = GetItems().find(ItemsManager::GetKey(itemId));
    // The row made for a missing item is not put into the map, so asking never creates an entry.
    return held == GetItems().end() ? ItemEntity{.itemId = itemId} : held->second;
}

const CfgItemTypeItem* ModuleGoods::GetItemCfgById(int id) const { return Config::GetItem<CfgItemType>(id); }

const CfgFoodTypeItem* ModuleGoods::GetFoodTypeByItemId(int id) const {
    return Config::GetItem<CfgFoodType>(id);
}

std::vector<GoodsInfo> ModuleGoods::GetGoodsByType(GoodsType goodsType) const {
    std::vector<GoodsInfo> goods;
    for (const auto& [key, row] : GetItems()) {
        // A row with the amount 0 is passed over: being in the map does not by itself mean that
        // the item is held.
        if (row.type == static_cast<int>(goodsType) && row.amount > 0) {
            goods.push_back({row.itemId, row.amount, row.updateTime});
        }
    }
    return goods;
}

std::vector<GoodsInfo> ModuleGoods::GetHelpItems() const {
    std::vector<GoodsInfo> goods = GetGoodsByType(GoodsType::Help);
    // Drops items that have no config row or whose row names no effect. The row is tested first,
    // as the second test reads from it.
    std::erase_if(goods, [](const GoodsInfo& held) {
        const auto* item = Config::Expect<CfgItemType>(held.id);
        return !item || item->EffectType.empty();
    });
    return goods;
}

std::vector<GoodsInfo> ModuleGoods::GetAddExpItems() const {
    std::vector<GoodsInfo> materials;
    // Keeps the order of kMaterials and includes amounts of 0, so the list has the same length and
    // positions whatever is held.
    for (int id : TalentRules::kMaterials) materials.push_back({id, GetAmount(id)});
    return materials;
}

int ModuleGoods::GetAddTalentExpById(int itemId) const { return TalentRules::GetMaterialExp(itemId); }

void ModuleGoods::UseFoods(int id) { ServerHelp::UseFoods(id, ServerHelp::CurrentPlayerId()); }

bool ModuleGoods::AddTalentByCostItem(int talentId, const std::map<int, int>& items) {
    return ServerHelp::AddTalentByCostItem(talentId, items, ServerHelp::CurrentPlayerId());
}

// Unlike the overload that takes a map, this one gives the caller no result.
void ModuleGoods::AddTalentByCostItem(int talentId, int itemId) {
    ServerHelp::AddTalentByCostItem(talentId, itemId, ServerHelp::CurrentPlayerId());
}

void ModuleGoods::AddTalentByCostAll(int talentId) {
    ServerHelp::AddTalentByCostAll(talentId, ServerHelp::CurrentPlayerId());
}

int ModuleGoods::GetCfgMaxEnergy() const { return EnergyManage::GetMaxEnergy(); }

int ModuleGoods::GetCfgMaxSportEnergy() const { return EnergyManage::GetMaxSportEnergy(); }
