#include "data/db/DataManage.h"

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
