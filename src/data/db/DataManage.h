#pragma once

#include <memory>
#include <string>

#include "data/db/DataBase.h"
#include "framework/core/Singleton.h"

// Hands out the tables of the save. Each is opened, and created when absent, on its first request.
class DataManage : public Kestrel::Singleton<DataManage> {
public:
    DataBase<AccountEntity>& GetAccountData();
    DataBase<PlayerEntity>& GetPlayerData();
    DataBase<ItemEntity>& GetItemData();
    DataBase<MainlineEntity>& GetMainlineData();
    DataBase<TalentEntity>& GetTalentData();
    DataBase<UnlockEntity>& GetUnlockData();
    DataBase<CreationEntity>& GetCreationData();
    DataBase<StoryOptionEntity>& GetStoryOptionData();

    bool HasNoAccount();
    // Players of the save whom no account leads to.
    int PlayersOutOfReach();
    // Stops on a save that is damaged in a way that no login may mend, naming its file.
    [[noreturn]] void Damaged(const std::string& what);

private:
    std::unique_ptr<DataBase<AccountEntity>> account;
    std::unique_ptr<DataBase<CreationEntity>> creation;
    std::unique_ptr<DataBase<ItemEntity>> item;
    std::unique_ptr<DataBase<MainlineEntity>> mainline;
    std::unique_ptr<DataBase<PlayerEntity>> player;
    std::unique_ptr<DataBase<StoryOptionEntity>> storyOption;
    std::unique_ptr<DataBase<TalentEntity>> talent;
    std::unique_ptr<DataBase<UnlockEntity>> unlock;
};
