/*
 * Declares one cache for each table, tying an entity type to a key in the local store and
 * overriding just the DataBase calls that the table answers. A call that is not overridden falls
 * through to the base and does nothing or returns an unset result, without any report. Building a
 * cache loads its rows at once, and a change is saved before the call returns. Each object holds
 * its own copy of the rows, so two alive under one key would overwrite each other's saves.
 */
#pragma once

#include "data/cache/CacheBase.h"

// The save's tables as they would be kept in the local store. Each mirrors its SQL table, except that a
// player without rows always has an empty list.

class AccountCache : public CacheBase<AccountEntity> {
public:
    // The name is the key in the local store; under another one, the rows saved so far would not
    // be found.
    AccountCache() : CacheBase("AccountEntity") {}
    void AddData(const AccountEntity& row) override;
    void UpdateItem(const AccountEntity& row) override;
    Rows GetDataByString(const std::string& account) override;
};

class CreationCache : public CacheBase<CreationEntity> {
public:
    CreationCache() : CacheBase("CreationEntity") {}
    void AddData(const CreationEntity& row) override;
    void UpdateItem(const CreationEntity& row) override;
    // More than a read: a player without a row is given one, which is saved, so the result is
    // always set.
    Row GetItemByPlayerId(const std::string& playerId) override;
};

class PlayerCache : public CacheBase<PlayerEntity> {
public:
    PlayerCache() : CacheBase("PlayerEntity") {}
    void AddData(const PlayerEntity& row) override;
    void UpdateItem(const PlayerEntity& row) override;
    Rows GetDataByString(const std::string& id) override;
};

class ItemCache : public CacheBase<ItemEntity> {
public:
    ItemCache() : CacheBase("ItemEntity") {}
    void AddData(const ItemEntity& row) override;
    // An override hides the other overloads of its name, so both forms are declared here. In the
    // other caches the list form keeps the base's empty body.
    void AddData(const std::vector<ItemEntity>& rows) override;
    // Stamps the row with the game clock's time.
    void UpdateItem(const ItemEntity& row) override;
    Row GetDataById(int itemId, const std::string& playerId) override;
    Rows GetDatasByPlayerId(const std::string& playerId) override;
};

class MainlineCache : public CacheBase<MainlineEntity> {
public:
    MainlineCache() : CacheBase("MainlineEntity") {}
    void AddData(const MainlineEntity& row) override;
    void UpdateItem(const MainlineEntity& row) override;
    Rows GetDatasByPlayerId(const std::string& playerId) override;
    Row GetDataById(int mainlineId, const std::string& playerId) override;
};

class StoryOptionCache : public CacheBase<StoryOptionEntity> {
public:
    StoryOptionCache() : CacheBase("StoryOptionEntity") {}
    void AddData(const StoryOptionEntity& row) override;
    void UpdateItem(const StoryOptionEntity& row) override;
    // Adds a missing row, as CreationCache does.
    Row GetEntityByPlayerId(const std::string& playerId) override;
};

class TalentCache : public CacheBase<TalentEntity> {
public:
    TalentCache() : CacheBase("TalentEntity") {}
    void AddData(const TalentEntity& row) override;
    void UpdateItem(const TalentEntity& row) override;
    Rows GetDatasByPlayerId(const std::string& playerId) override;
};

class UnlockCache : public CacheBase<UnlockEntity> {
public:
    UnlockCache() : CacheBase("UnlockEntity") {}
    void AddData(const UnlockEntity& row) override;
    void UpdateItem(const UnlockEntity& row) override;
    // This is the form keyed by a string; the int form, reached through DataBase, still finds
    // nothing.
    Row GetDataById(const std::string& funcName, const std::string& playerId) override;
    Rows GetDatasByPlayerId(const std::string& playerId) override;
};

// Stores nothing.
class PlaceCache : public CacheBase<MainlineEntity> {
public:
    // The row type is borrowed from MainlineEntity, while the separate key keeps this table apart
    // from MainlineCache's.
    PlaceCache() : CacheBase("PlaceEntity") {}
};
