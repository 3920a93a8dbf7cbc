#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/ItemTables.h"
#include "data/defs/GameDef.h"
#include "data/defs/GoodsInfo.h"
#include "data/rules/ServerHelp.h"
#include "framework/core/ModuleBase.h"

// The screens' view of what the player holds.
class ModuleGoods : public Kestrel::ModuleBase {
public:
    // Reads the player's items from the save. From then on every change shows here at once.
    void Load(const std::string& playerId);
    const ItemMap& GetItems() const;
    std::string GetKey(int itemId, const std::string& playerId) const;

    // An item that is not held gives an unsaved row with the amount 0.
    ItemEntity GetItemEntityById(int itemId) const;
    int GetAmount(int itemId) const { return GetItemEntityById(itemId).amount; }
    const StaticConfig::CfgItemTypeItem* GetItemCfgById(int id) const;
    const StaticConfig::CfgFoodTypeItem* GetFoodTypeByItemId(int id) const;

    // These list only what is held.
    std::vector<GoodsInfo> GetGoodsByType(GoodsType goodsType) const;
    std::vector<GoodsInfo> GetFoods() const { return GetGoodsByType(GoodsType::Food); }
    std::vector<GoodsInfo> GetHelpItems() const;

    // The three talent materials, held or not.
    std::vector<GoodsInfo> GetAddExpItems() const;
    int GetAddTalentExpById(int itemId) const;

    void UseFoods(int id);
    // `items` maps a material to the units to spend. False when it was refused.
    bool AddTalentByCostItem(int talentId, const std::map<int, int>& items);
    void AddTalentByCostItem(int talentId, int itemId);
    void AddTalentByCostAll(int talentId);

    int GetCfgMaxEnergy() const;
    int GetCfgMaxSportEnergy() const;

private:
    // The item manager's own cache; null until Load.
    const ItemMap* dicItems = nullptr;
};
