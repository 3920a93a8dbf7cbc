#include "data/db/DataManage.h"

#include <sqlite3.h>

#include "data/db/SaveTables.h"

namespace {

template <class Table, class Entity>
DataBase<Entity>& Opened(std::unique_ptr<DataBase<Entity>>& table) {
    if (!table) table = std::make_unique<Table>();
    return *table;
}

}  // namespace

DataBase<AccountEntity>& DataManage::GetAccountData() { return Opened<AccountDb>(account); }
DataBase<PlayerEntity>& DataManage::GetPlayerData() { return Opened<PlayerDb>(player); }
DataBase<ItemEntity>& DataManage::GetItemData() { return Opened<ItemsDb>(item); }
DataBase<MainlineEntity>& DataManage::GetMainlineData() { return Opened<MainlineDb>(mainline); }
DataBase<TalentEntity>& DataManage::GetTalentData() { return Opened<TalentDb>(talent); }
DataBase<UnlockEntity>& DataManage::GetUnlockData() { return Opened<UnlockDb>(unlock); }
DataBase<CreationEntity>& DataManage::GetCreationData() { return Opened<CreationDb>(creation); }
DataBase<StoryOptionEntity>& DataManage::GetStoryOptionData() { return Opened<StoryOptionDb>(storyOption); }

bool DataManage::HasNoAccount() { return static_cast<AccountDb&>(GetAccountData()).IsEmpty(); }

int DataManage::PlayersOutOfReach() {
    GetAccountData();
    return static_cast<PlayerDb&>(GetPlayerData()).CountUnreached();
}

void DataManage::Damaged(const std::string& what) {
    throw Kestrel::SqlFileError(static_cast<PlayerDb&>(GetPlayerData()).File(), what, SQLITE_CORRUPT);
}
