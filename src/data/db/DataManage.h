#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // The open ids of every account of the save.
    std::vector<std::string> Accounts();
    // Throws the save problem that keeps a file of the save from being written, or the save file or the local
    // store from being read whole. It reads without writing, and makes no file that is missing.
    static void CheckFiles();
    // Where the files of the save would be kept aside for a new game, dated now; none when the data folder
    // cannot be written, so that they could not be moved.
    static std::optional<std::string> KeptFolder();
    // Ends the run, and has the next one start a new game once every file of the save has been moved into the
    // kept folder. Nothing is deleted.
    static void StartAnew(const std::string& keptFolder);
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
