/*
 * Gives each table of the save its schema and its SQL, and leaves the running of both to
 * SqliteHelper. A constructor hands over the table's name and columns; a write passes a whole row,
 * whose fields fill the parameters of the same name, and a read passes a condition with its
 * values. All tables work on the save file's one connection, so their writes inside a
 * SaveTransaction are kept or taken back together. Reading the creation level or the story choices
 * adds the player's row when there is none, so those two reads may write.
 */
#include "data/db/SaveTables.h"

// Times are bound as :now and not left to the columns' defaults, so that they come from the engine's clock.

AccountDb::AccountDb()
    : SqliteHelper(TABLE_NAME,
                   "account TEXT PRIMARY KEY, serverId int, playerId TEXT, "
                   "createTime DATETIME DEFAULT CURRENT_TIMESTAMP") {}

// The account is the primary key, so adding one that is already there fails instead of replacing
// the player it leads to. The row's own createTime is ignored in favour of :now.
void AccountDb::AddData(const AccountEntity& row) {
    Write(
        "INSERT INTO AccountEntity (account, playerId, serverId, createTime) "
        "VALUES (:account, :playerId, :serverId, :now)",
        row);
}

// Only the player can be changed: a new serverId in the row is not saved.
void AccountDb::UpdateItem(const AccountEntity& row) {
    Update("UPDATE AccountEntity SET playerId = :playerId WHERE account = :account", row);
}

AccountDb::Rows AccountDb::GetDataByString(const std::string& account) {
    return SelectByKey("account = ?", account);
}

void AccountDb::DeleteDataByString(const std::string& account) { DeleteByKey("account = ?", account); }

bool AccountDb::IsEmpty() {
    // Stays true unless the query yields a row. LIMIT 1 ends it at the first, however many
    // accounts there are.
    bool empty = true;
    getConnection().ForEachRow("SELECT 1 FROM AccountEntity LIMIT 1",
                               [&](SQLite::Statement&) { empty = false; });
    return empty;
}

// The query sets no order, so callers must not rely on one.
std::vector<std::string> AccountDb::Accounts() {
    std::vector<std::string> accounts;
    getConnection().ForEachRow("SELECT account FROM AccountEntity", [&](SQLite::Statement& row) {
        accounts.push_back(row.getColumn(0).getString());
    });
    return accounts;
}

PlayerDb::PlayerDb()
    : SqliteHelper(TABLE_NAME,
                   "id TEXT PRIMARY KEY, name TEXT, icon TEXT, birthday TEXT, weigthExp INTEGER, "
                   "maxWeigthExp INTEGER, stressValue INTEGER, mainline INTEGER, clothesID INTEGER, "
                   "weightImgID INTEGER, RemainStep INTEGER, createTime DATETIME DEFAULT CURRENT_TIMESTAMP") {
}

// The id is text that the caller chooses, not a number that the database gives, so it must be set
// and unique before the insert.
void PlayerDb::AddData(const PlayerEntity& row) {
    Write(
        "INSERT INTO PlayerEntity (id, name, icon, birthday, weigthExp, maxWeigthExp, stressValue, "
        "clothesID, "
        "weightImgID, RemainStep, mainline, createTime) "
        "VALUES (:id, :name, :icon, :birthday, :weigthExp, :maxWeigthExp, :stressValue, :clothesID, "
        ":weightImgID, :RemainStep, :mainline, :now)",
        row);
}

// Overwrites every column it lists, so start from a row that was read: one with only the id and
// the new name filled in would reset the experience, stress and progress to 0.
void PlayerDb::UpdateItem(const PlayerEntity& row) {
    Update(
        "UPDATE PlayerEntity SET name = :name, icon = :icon, birthday = :birthday, weigthExp = :weigthExp, "
        "maxWeigthExp = :maxWeigthExp, stressValue = :stressValue, weightImgID = :weightImgID, "
        "RemainStep = :RemainStep, mainline = :mainline WHERE id = :id",
        row);
}

PlayerDb::Rows PlayerDb::GetDataByString(const std::string& id) { return SelectByKey("id = ?", id); }

void PlayerDb::DeleteDataByString(const std::string& id) { DeleteByKey("id = ?", id); }

int PlayerDb::CountUnreached() {
    int count = 0;
    // NOT IN is never true against a list that holds a NULL, so the inner query leaves out
    // accounts without a player; a player whose own id is NULL needs the separate test. With
    // players p1, p2 and one of NULL id, and accounts leading to p1 and to NULL, the count is 2.
    // Without the inner filter p2 would be missed, and the count would be 1.
    getConnection().ForEachRow(
        "SELECT COUNT(*) FROM PlayerEntity WHERE id IS NULL OR id NOT IN "
        "(SELECT playerId FROM AccountEntity WHERE playerId IS NOT NULL)",
        [&](SQLite::Statement& row) { count = row.getColumn(0).getInt(); });
    return count;
}

ItemsDb::ItemsDb()
    : SqliteHelper(TABLE_NAME,
                   "id INTEGER PRIMARY KEY AUTOINCREMENT, itemId INTEGER, playerId text, type INTEGER, "
                   "amount INTEGER, remainTime INTEGER, updateTime DATETIME DEFAULT CURRENT_TIMESTAMP, "
                   "createTime DATETIME DEFAULT CURRENT_TIMESTAMP") {}

// The schema does not hold a player to one row for each item, so look for a row before adding one.
// With two, an update would change both while GetDataById returns a single one.
void ItemsDb::AddData(const ItemEntity& row) {
    Write(
        "INSERT INTO ItemEntity (itemId, playerId, type, amount, remainTime, updateTime, createTime) "
        "VALUES (:itemId, :playerId, :type, :amount, :remainTime, :now, :now)",
        row);
}

void ItemsDb::AddData(const std::vector<ItemEntity>& rows) {
    // Makes the list all or nothing: if the third of five inserts throws, the first two are taken
    // back. Inside an operation that is already open it only nests, and the error then costs that
    // whole operation.
    const SaveTransaction transaction;
    for (const ItemEntity& row : rows) AddData(row);
}

// Finds the row by player and item, not by its id, so a row built by hand will do. The type is not
// changed.
void ItemsDb::UpdateItem(const ItemEntity& row) {
    Update(
        "UPDATE ItemEntity SET amount = :amount, remainTime = :remainTime, updateTime = :now "
        "WHERE playerId = :playerId AND itemId = :itemId",
        row);
}

ItemsDb::Row ItemsDb::GetDataById(int itemId, const std::string& playerId) {
    // The values follow the order of the question marks, player first, which is the reverse of
    // this method's own parameters.
    return SelectFirst("playerId = ? AND itemId = ?", playerId, itemId);
}

ItemsDb::Rows ItemsDb::GetDatasByPlayerId(const std::string& playerId) {
    return NoneIfEmpty(Select("playerId = ?", playerId));
}

// This id is the row's own number, not the item id. It may come as text because SQLite converts it
// when comparing with an INTEGER column: "12" finds row 12.
void ItemsDb::deleteDataByString(const std::string& id) { DeleteByKey("id = ?", id); }

TalentDb::TalentDb()
    : SqliteHelper(TABLE_NAME,
                   "id INTEGER PRIMARY KEY AUTOINCREMENT, talentId INTEGER, playerId text, exp INTEGER, "
                   "lv INTEGER, createTime DATETIME DEFAULT CURRENT_TIMESTAMP") {}

void TalentDb::AddData(const TalentEntity& row) {
    Write(
        "INSERT INTO TalentEntity (talentId, playerId, exp, lv, createTime) "
        "VALUES (:talentId, :playerId, :exp, :lv, :now)",
        row);
}

// Level and experience are written in one statement, since exp counts inside the current level and
// means nothing beside another lv.
void TalentDb::UpdateItem(const TalentEntity& row) {
    Update("UPDATE TalentEntity SET exp = :exp, lv = :lv WHERE playerId = :playerId AND talentId = :talentId",
           row);
}

TalentDb::Rows TalentDb::GetDatasByPlayerId(const std::string& playerId) {
    return NoneIfEmpty(Select("playerId = ?", playerId));
}

MainlineDb::MainlineDb()
    : SqliteHelper(
          TABLE_NAME,
          "id INTEGER PRIMARY KEY AUTOINCREMENT, mainlineId INTEGER, playerId TEXT, unlocked INTEGER, "
          "finished INTEGER, battleNum INTEGER") {}

void MainlineDb::AddData(const MainlineEntity& row) {
    Write(
        "INSERT INTO MainlineEntity (mainlineId, playerId, finished, battleNum) "
        "VALUES (:mainlineId, :playerId, :finished, :battleNum)",
        row);
}

void MainlineDb::UpdateItem(const MainlineEntity& row) {
    Update(
        "UPDATE MainlineEntity SET finished = :finished, battleNum = :battleNum "
        "WHERE playerId = :playerId AND mainlineId = :mainlineId",
        row);
}

// The result does not go through NoneIfEmpty as it does for items and talents, so a player without
// steps is not reported as none.
MainlineDb::Rows MainlineDb::GetDatasByPlayerId(const std::string& playerId) {
    return Select("playerId = ?", playerId);
}

MainlineDb::Row MainlineDb::GetDataById(int mainlineId, const std::string& playerId) {
    return SelectFirst("playerId = ? AND mainlineId = ?", playerId, mainlineId);
}

UnlockDb::UnlockDb()
    : SqliteHelper(TABLE_NAME,
                   "id integer PRIMARY KEY AUTOINCREMENT, playerId varchar(128), funcName varchar(128), "
                   "data varchar(128), createTime integer") {}

void UnlockDb::AddData(const UnlockEntity& row) {
    Write("INSERT INTO UnlockEntity (funcName, playerId, data) VALUES (:funcName, :playerId, :data)", row);
}

// A row built by hand has id 0, which AUTOINCREMENT never gives out, so it would match nothing.
void UnlockDb::UpdateItem(const UnlockEntity& row) {
    Update("UPDATE UnlockEntity SET data = :data WHERE id = :id", row);
}

UnlockDb::Row UnlockDb::GetDataById(const std::string& funcName, const std::string& playerId) {
    return SelectFirst("playerId = ? AND funcName = ?", playerId, funcName);
}

UnlockDb::Rows UnlockDb::GetDatasByPlayerId(const std::string& playerId) {
    return Select("playerId = ?", playerId);
}

CreationDb::CreationDb()
    : SqliteHelper(TABLE_NAME,
                   "id INTEGER PRIMARY KEY AUTOINCREMENT, currentPass integer, playerId varchar(128), "
                   "situation varchar(128)") {}

void CreationDb::AddData(const CreationEntity& row) {
    Write("INSERT INTO CreationEntity (playerId, currentPass) VALUES (:playerId, :currentPass)", row);
}

void CreationDb::UpdateItem(const CreationEntity& row) {
    Update("UPDATE CreationEntity SET currentPass = :currentPass WHERE playerId = :playerId", row);
}

CreationDb::Row CreationDb::GetItemByPlayerId(const std::string& playerId) {
    // A new player starts at 1, the lowest currentPass that SavedNumbers accepts. Updates go by
    // player, so the added row can be changed without knowing its id.
    return FoundOrAdded(SelectFirst("playerId = ?", playerId), {.currentPass = 1, .playerId = playerId});
}

StoryOptionDb::StoryOptionDb()
    : SqliteHelper(TABLE_NAME, "id INTEGER PRIMARY KEY AUTOINCREMENT, record text, playerId varchar(128)") {}

void StoryOptionDb::AddData(const StoryOptionEntity& row) {
    Write("INSERT INTO StoryOptionEntity (playerId, record) VALUES (:playerId, :record)", row);
}

void StoryOptionDb::UpdateItem(const StoryOptionEntity& row) {
    Update("UPDATE StoryOptionEntity SET record = :record WHERE playerId = :playerId", row);
}

StoryOptionDb::Row StoryOptionDb::GetEntityByPlayerId(const std::string& playerId) {
    // The added row has an empty record, which callers must take as no choices yet and not parse
    // as JSON.
    return FoundOrAdded(SelectFirst("playerId = ?", playerId), {.playerId = playerId});
}

PlaceDb::PlaceDb()
    : SqliteHelper(TABLE_NAME, "id INTEGER PRIMARY KEY AUTOINCREMENT, playerId TEXT, sceneId INTEGER") {}

// The parameter is :mainlineId because parameters are named after the fields of the row, here a
// MainlineEntity; its step id is stored as the sceneId.
void PlaceDb::AddData(const MainlineEntity& row) {
    Write("INSERT INTO PlaceEntity (sceneId, playerId) VALUES (:mainlineId, :playerId)", row);
}
