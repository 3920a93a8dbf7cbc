#pragma once

#include "data/db/SqliteHelper.h"

// The tables of the save file: for each, its schema and the few statements that its manager needs.
// No insert reads back the id that the database gives the row.

// Accounts, by the login platform's open id.
class AccountDb : public SqliteHelper<AccountEntity> {
public:
    static constexpr const char* TABLE_NAME = "AccountEntity";

    AccountDb();
    void AddData(const AccountEntity& row) override;
    void UpdateItem(const AccountEntity& row) override;
    Rows GetDataByString(const std::string& account) override;
    void DeleteDataByString(const std::string& account);
    bool IsEmpty();
    std::vector<std::string> Accounts();
};

// Players, by id. An update leaves the clothes and the time of creation alone.
class PlayerDb : public SqliteHelper<PlayerEntity> {
public:
    static constexpr const char* TABLE_NAME = "PlayerEntity";

    PlayerDb();
    void AddData(const PlayerEntity& row) override;
    void UpdateItem(const PlayerEntity& row) override;
    Rows GetDataByString(const std::string& id) override;
    void DeleteDataByString(const std::string& id);

    // Players whom no account leads to, so that no login would ever find them.
    int CountUnreached();
};

// Items, by player and item id. Every write stamps the row.
class ItemsDb : public SqliteHelper<ItemEntity> {
public:
    static constexpr const char* TABLE_NAME = "ItemEntity";

    ItemsDb();
    void AddData(const ItemEntity& row) override;
    // All of them or, when one fails, none.
    void AddData(const std::vector<ItemEntity>& rows) override;
    void UpdateItem(const ItemEntity& row) override;
    Row GetDataById(int itemId, const std::string& playerId) override;
    // None, not an empty list, for a player without items.
    Rows GetDatasByPlayerId(const std::string& playerId) override;
    void deleteDataByString(const std::string& id);
};

// Talents, by player and talent id.
class TalentDb : public SqliteHelper<TalentEntity> {
public:
    static constexpr const char* TABLE_NAME = "TalentEntity";

    TalentDb();
    void AddData(const TalentEntity& row) override;
    void UpdateItem(const TalentEntity& row) override;
    // None, not an empty list, for a player without talents.
    Rows GetDatasByPlayerId(const std::string& playerId) override;
};

// Unlocked main-line steps, by player and step id.
class MainlineDb : public SqliteHelper<MainlineEntity> {
public:
    static constexpr const char* TABLE_NAME = "MainlineEntity";

    MainlineDb();
    void AddData(const MainlineEntity& row) override;
    void UpdateItem(const MainlineEntity& row) override;
    Rows GetDatasByPlayerId(const std::string& playerId) override;
    Row GetDataById(int mainlineId, const std::string& playerId) override;
};

// Unlock lists, by player and list name.
class UnlockDb : public SqliteHelper<UnlockEntity> {
public:
    static constexpr const char* TABLE_NAME = "UnlockEntity";

    UnlockDb();
    void AddData(const UnlockEntity& row) override;
    // Goes by the row's id, so the row must be one that was read.
    void UpdateItem(const UnlockEntity& row) override;
    Row GetDataById(const std::string& funcName, const std::string& playerId) override;
    Rows GetDatasByPlayerId(const std::string& playerId) override;
};

// The creation game's level: one row for each player, made on the first read.
class CreationDb : public SqliteHelper<CreationEntity> {
public:
    static constexpr const char* TABLE_NAME = "CreationEntity";

    CreationDb();
    void AddData(const CreationEntity& row) override;
    void UpdateItem(const CreationEntity& row) override;
    Row GetItemByPlayerId(const std::string& playerId) override;
};

// Story choices: one row for each player, made on the first read.
class StoryOptionDb : public SqliteHelper<StoryOptionEntity> {
public:
    static constexpr const char* TABLE_NAME = "StoryOptionEntity";

    StoryOptionDb();
    void AddData(const StoryOptionEntity& row) override;
    void UpdateItem(const StoryOptionEntity& row) override;
    Row GetEntityByPlayerId(const std::string& playerId) override;
};

// Places noted from main-line rows. The game keeps its places in an unlock list and never builds this.
class PlaceDb : public SqliteHelper<MainlineEntity> {
public:
    static constexpr const char* TABLE_NAME = "PlaceEntity";

    PlaceDb();
    void AddData(const MainlineEntity& row) override;
};
