#pragma once

#include "data/db/DataBase.h"
#include "data/rules/ServerHelp.h"

// How much of each item the player holds. Every change is saved at once, and no amount goes below 0.
class ItemsManager {
public:
    ItemsManager();

    static std::string GetKey(int itemId, const std::string& /*playerId*/ = "") {
        return std::to_string(itemId);
    }

    const ItemMap& Held() const { return Items; }
    int GetAmount(int itemId) const;
    // For an item that was never held, a row of amount 0 that is stored nowhere.
    ItemEntity GetItemById(int itemId, const std::string& playerId) const;
    // Reloads the rows. The map is always the same object.
    const ItemMap& GetItemsByPlayerId(const std::string& playerId);

    // A negative amount takes away what there is to take. Null, and logged, for an item that does not exist.
    const ItemEntity* AddItem(int itemId, int amount, const std::string& playerId);
    // Inserts a new player's first rows together. They are seen only after the next reload.
    void AddItem(const std::vector<GoodsInfo>& items, const std::string& playerId);
    // A list string of pairs of item id and amount. A faulty one gives nothing at all.
    void AddRewards(const std::string& str, const std::string& playerId);
    void AddRewards(const std::vector<GoodsInfo>& rewards, const std::string& playerId);
    // The whole amount or, when it is not held or is negative, nothing.
    bool CostItemById(int itemId, int amount, const std::string& playerId);
    void UpdateItem(const ItemEntity& itemEntity) { itemsDb.UpdateItem(itemEntity); }

private:
    const ItemEntity& SetAmount(ItemEntity row, std::int64_t amount);

    ItemMap Items;
    DataBase<ItemEntity>& itemsDb;
};
