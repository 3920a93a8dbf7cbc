/*
 * Keeps a player's items in a map beside their database rows. Amounts are read from the map alone,
 * so GetItemsByPlayerId has to fill it first: an item that is not in it counts as 0. Adding or
 * spending a single item saves its row before the map changes.
 */
#include "data/rules/ItemsManager.h"

#include "data/config/Tables.h"
#include "data/db/DataManage.h"
#include "data/rules/TableCells.h"
#include "framework/util/MathUtils.h"

using namespace Kestrel;

namespace {

std::optional<ItemEntity> NewRow(int itemId, int amount, const std::string& playerId) {
    const auto* item = Config::Expect<StaticConfig::CfgItemType>(itemId);
    if (!item) return std::nullopt;
    return ItemEntity{.itemId = itemId,
                      .type = item->Type,
                      .createTime = UtcTime::Now(),
                      .amount = MathUtils::ClampToAmount(amount),
                      .playerId = playerId,
                      .updateTime = UtcTime::Now()};
}

}  // namespace

ItemsManager::ItemsManager() : itemsDb(DataManage::Instance().GetItemData()) {}

int ItemsManager::GetAmount(int itemId) const {
    const auto held = Items.find(GetKey(itemId));
    return held == Items.end() ? 0 : held->second.amount;
}

ItemEntity ItemsManager::GetItemById(int itemId, const std::string& playerId) const {
    const auto held = Items.find(GetKey(itemId));
    return held == Items.end() ? ItemEntity{.itemId = itemId, .playerId = playerId} : held->second;
}

const ItemMap& ItemsManager::GetItemsByPlayerId(const std::string& playerId) {
    // Read before the clear, so that a read that throws leaves the old map whole.
    const std::vector<ItemEntity> rows = itemsDb.RowsOf(playerId);
    Items.clear();
    for (const ItemEntity& row : rows) Items.emplace(GetKey(row.itemId), row);
    return Items;
}

const ItemEntity* ItemsManager::AddItem(int itemId, int amount, const std::string& playerId) {
    const std::string key = GetKey(itemId);
    // A row that the map lacks may still be in the database, and a second one for the same item
    // would split its amount.
    if (const auto held = Items.contains(key) ? Items.at(key) : itemsDb.GetDataById(itemId, playerId)) {
        // Summed in 64 bits, so that a large addition reaches the clamp without overflowing int.
        return &SetAmount(*held, std::int64_t{held->amount} + amount);
    }
    const std::optional<ItemEntity> row = NewRow(itemId, amount, playerId);
    if (!row) return nullptr;
    itemsDb.AddData(*row);
    return &(Items[key] = *row);
}

void ItemsManager::AddItem(const std::vector<GoodsInfo>& items, const std::string& playerId) {
    // An item that is named twice still gets one row.
    tsl::ordered_map<int, std::int64_t> amounts;
    for (const GoodsInfo& item : items) amounts[item.id] += item.amount;
    amounts.erase(0);

    // All or none: the start items are given again at a later login only while the player holds nothing.
    std::vector<ItemEntity> rows;
    for (const auto& [itemId, amount] : amounts) {
        const std::optional<ItemEntity> row = NewRow(itemId, MathUtils::ClampToAmount(amount), playerId);
        // One unknown item drops the whole list, as nothing has been written yet.
        if (!row) return;
        rows.push_back(*row);
    }
    // Only the database gets these rows; GetAmount sees them after GetItemsByPlayerId has run.
    itemsDb.AddData(rows);
}

void ItemsManager::AddRewards(const std::string& str, const std::string& playerId) {
    if (const auto rewards = TableCells::Rewards(str, {"A reward list"})) AddRewards(*rewards, playerId);
}

void ItemsManager::AddRewards(const std::vector<GoodsInfo>& rewards, const std::string& playerId) {
    for (const GoodsInfo& reward : rewards) AddItem(reward.id, reward.amount, playerId);
}

bool ItemsManager::CostItemById(int itemId, int amount, const std::string& playerId) {
    const ItemEntity held = GetItemById(itemId, playerId);
    // A negative cost would add to the amount, so it is refused, just as 6 out of 5 is.
    if (amount < 0 || held.amount < amount) return false;
    // A cost of 0 succeeds without a write; otherwise the row that GetItemById makes up for an
    // item not held would enter the map.
    if (amount > 0) SetAmount(held, held.amount - amount);
    return true;
}

// Saved first, so that a write that fails changes nothing in memory either.
const ItemEntity& ItemsManager::SetAmount(ItemEntity row, std::int64_t amount) {
    row.amount = MathUtils::ClampToAmount(amount);
    row.updateTime = UtcTime::Now();
    itemsDb.UpdateItem(row);
    // The result refers to the entry inside the map, as does the pointer from AddItem, so neither
    // outlives the clear in GetItemsByPlayerId.
    return Items[GetKey(row.itemId)] = row;
}
