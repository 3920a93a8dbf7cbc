/*
 * Keeps the save's tables as JSON texts: each is loaded whole when its cache is built and written
 * back whole after a change. Accounts, creations and players are filed under their own key, so
 * adding one again replaces it. The other tables file rows under a running number and find them by
 * scanning with a matcher from OfPlayer. Updates copy chosen fields into the stored row, except
 * for players, whose row is replaced. An update by scan that matches nothing adds nothing, but
 * still writes the table.
 */
#include "data/cache/TableCaches.h"

#include "data/rules/TimeManage.h"
#include "data/util/StoredJson.h"

// Beside UtcTime in the global namespace, where the JSON templates look for them.
void ReadJson(const engine::Json& json, UtcTime& time) { time = UtcTime::Parse(json.get<std::string>()); }
engine::Json WriteJson(const UtcTime& time) { return time.ToText(); }

namespace {

void LogKey(const std::string& key) { engine::Log::Info("-------------key-{}", key); }

// The matcher holds a reference to playerId, so it must not outlive that string; each one here is
// used up within the statement that makes it.
auto OfPlayer(const std::string& playerId) {
    return [&playerId](const auto& row) { return row.playerId == playerId; };
}

// Adds a second test on a field named by member pointer: with &ItemEntity::itemId and 7, a row
// must belong to the player and have itemId 7. The key is copied into the matcher, unlike
// playerId.
template <class Entity, class Key>
auto OfPlayer(const std::string& playerId, Key Entity::*field, Key key) {
    return
        [&playerId, field, key](const Entity& row) { return row.playerId == playerId && row.*field == key; };
}

}  // namespace

// Runs from the body of the base constructor, when TABLE_NAME is already set; the load needs it as
// its key.
template <class T>
void CacheBase<T>::SetData() {
    LogKey(CacheKey());
    data = StoredJson::Load<decltype(data)>(CacheKey());
}

// The whole table is written each time, so saving one changed row costs more as the table grows.
template <class T>
void CacheBase<T>::SaveData() const {
    LogKey(CacheKey());
    StoredJson::Save(CacheKey(), data);
}

// SetData and SaveData are defined in this source file alone, so an entity needs a line here
// before a cache can use it, or linking fails. PlaceCache shares the line of MainlineEntity.
template class CacheBase<AccountEntity>;
template class CacheBase<CreationEntity>;
template class CacheBase<PlayerEntity>;
template class CacheBase<ItemEntity>;
template class CacheBase<MainlineEntity>;
template class CacheBase<StoryOptionEntity>;
template class CacheBase<TalentEntity>;
template class CacheBase<UnlockEntity>;

void AccountCache::AddData(const AccountEntity& row) { Put(row.account, row); }

// Takes over playerId alone. An account that is not on file is not added, and then nothing is
// saved.
void AccountCache::UpdateItem(const AccountEntity& row) {
    Row stored = Find(row.account);
    if (!stored) return;
    stored->playerId = row.playerId;
    Put(row.account, *stored);
}

AccountCache::Rows AccountCache::GetDataByString(const std::string& account) { return FindAsList(account); }

void CreationCache::AddData(const CreationEntity& row) { Put(row.playerId, row); }

void CreationCache::UpdateItem(const CreationEntity& row) {
    ChangeFirst(OfPlayer(row.playerId),
                [&](CreationEntity& stored) { stored.currentPass = row.currentPass; });
}

// The first request for a player files a row with currentPass 1, which gives a later UpdateItem
// something to change.
CreationCache::Row CreationCache::GetItemByPlayerId(const std::string& playerId) {
    return FoundOrAdded(Find(playerId), {.currentPass = 1, .playerId = playerId});
}

void PlayerCache::AddData(const PlayerEntity& row) { Put(row.id, row); }

// Stores the row as given and adds it if the player is new, so the caller must fill in every
// field, not just the changed ones.
void PlayerCache::UpdateItem(const PlayerEntity& row) { Put(row.id, row); }

PlayerCache::Rows PlayerCache::GetDataByString(const std::string& id) { return FindAsList(id); }

// Numbers run from 0: with three rows on file, the next gets id 3. A second row for the same item
// and player is not refused; GetDataById then returns the first in the map's order.
void ItemCache::AddData(const ItemEntity& row) { Append(row); }

// Saves once for each row, and not at all for an empty list.
void ItemCache::AddData(const std::vector<ItemEntity>& rows) {
    for (const ItemEntity& row : rows) AddData(row);
}

// Any updateTime in the given row is ignored.
void ItemCache::UpdateItem(const ItemEntity& row) {
    ChangeFirst(OfPlayer(row.playerId, &ItemEntity::itemId, row.itemId), [&](ItemEntity& stored) {
        stored.amount = row.amount;
        stored.remainTime = row.remainTime;
        stored.updateTime = {TimeManage::Instance()->GetfCurSerTime()};
    });
}

ItemCache::Row ItemCache::GetDataById(int itemId, const std::string& playerId) {
    return FindFirst(OfPlayer(playerId, &ItemEntity::itemId, itemId));
}

ItemCache::Rows ItemCache::GetDatasByPlayerId(const std::string& playerId) {
    return FindAll(OfPlayer(playerId));
}

void MainlineCache::AddData(const MainlineEntity& row) { Append(row); }

void MainlineCache::UpdateItem(const MainlineEntity& row) {
    ChangeFirst(OfPlayer(row.playerId, &MainlineEntity::mainlineId, row.mainlineId),
                [&](MainlineEntity& stored) {
                    stored.finished = row.finished;
                    stored.battleNum = row.battleNum;
                });
}

MainlineCache::Rows MainlineCache::GetDatasByPlayerId(const std::string& playerId) {
    return FindAll(OfPlayer(playerId));
}

MainlineCache::Row MainlineCache::GetDataById(int mainlineId, const std::string& playerId) {
    return FindFirst(OfPlayer(playerId, &MainlineEntity::mainlineId, mainlineId));
}

void StoryOptionCache::AddData(const StoryOptionEntity& row) { Append(row); }

void StoryOptionCache::UpdateItem(const StoryOptionEntity& row) {
    ChangeFirst(OfPlayer(row.playerId), [&](StoryOptionEntity& stored) { stored.record = row.record; });
}

// A fresh row comes back without the number that its stored copy got. UpdateItem goes by player,
// so it does not need it.
StoryOptionCache::Row StoryOptionCache::GetEntityByPlayerId(const std::string& playerId) {
    return FoundOrAdded(FindFirst(OfPlayer(playerId)), {.playerId = playerId});
}

void TalentCache::AddData(const TalentEntity& row) { Append(row); }

void TalentCache::UpdateItem(const TalentEntity& row) {
    ChangeFirst(OfPlayer(row.playerId, &TalentEntity::talentId, row.talentId), [&](TalentEntity& stored) {
        stored.exp = row.exp;
        stored.lv = row.lv;
    });
}

TalentCache::Rows TalentCache::GetDatasByPlayerId(const std::string& playerId) {
    return FindAll(OfPlayer(playerId));
}

void UnlockCache::AddData(const UnlockEntity& row) { Append(row); }

// Goes by id, so the row must come from a lookup: Append numbers its own copy, not the row handed
// to AddData.
void UnlockCache::UpdateItem(const UnlockEntity& row) {
    ChangeFirst([&](const UnlockEntity& stored) { return stored.id == row.id; },
                [&](UnlockEntity& stored) { stored.data = row.data; });
}

UnlockCache::Row UnlockCache::GetDataById(const std::string& funcName, const std::string& playerId) {
    return FindFirst(OfPlayer(playerId, &UnlockEntity::funcName, funcName));
}

UnlockCache::Rows UnlockCache::GetDatasByPlayerId(const std::string& playerId) {
    return FindAll(OfPlayer(playerId));
}
