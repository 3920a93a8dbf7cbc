/*
 * Opens the save's tables on first use, checks the files beneath them, and helps to put an old
 * save aside for a new game. The getters share one pattern: Opened builds the table once and
 * returns the same object from then on. CheckFiles opens the save file itself to test it, without
 * going through the getters. Trouble with the files is thrown as a SaveProblem that names the
 * path. To start anew, KeptFolder picks a free folder name and StartAnew hands it on with the list
 * of save entries.
 */
#include "data/db/DataManage.h"

#include <unistd.h>

#include <filesystem>
#include <span>

#include "data/db/SaveProblem.h"
#include "data/db/SaveTables.h"
#include "data/db/SaveTransaction.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/storage/LocalStorage.h"
#include "framework/storage/SqlConnection.h"

namespace {

namespace fs = std::filesystem;

// The entries of the data folder that make up the save, journals included.
constexpr const char* kSaveEntries[] = {kSaveFileName, "pelzora_db.db-journal", "cache", "local_open_id.txt",
                                        "preferences.json"};
// And what the game writes inside them.
constexpr const char* kWrittenInside[] = {"cache/cache.db", "cache/cache.db-journal"};

// A path that does not exist fails as well, so entries that may be absent are tested for existence
// first.
void ExpectWritable(const std::string& path) {
    // access() also answers for a file system mounted read-only, which permissions alone do not show.
    if (access(path.c_str(), W_OK) != 0) {
        throw SaveProblem(SaveProblem::Kind::NotWritable, path, fmt::format("{} cannot be written", path));
    }
}

// Entity is deduced from the pointer, and Table must derive from DataBase<Entity>. The reference
// stays good for as long as the pointer keeps its table.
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

std::vector<std::string> DataManage::Accounts() {
    // The cast holds because GetAccountData fills this pointer with an AccountDb and nothing else.
    return static_cast<AccountDb&>(GetAccountData()).Accounts();
}

// The first problem found ends the check. Write access comes before soundness, so a file that is
// both locked and damaged is reported as NotWritable.
void DataManage::CheckFiles() {
    const std::string folder = engine::Paths::Data();
    const std::string saveFile = folder + "/" + kSaveFileName;
    SaveProblem::Guard([&] {
        ExpectWritable(folder);
        const auto expectEach = [&](std::span<const char* const> names) {
            for (const char* name : names) {
                // An absent entry passes, as in a new game, where none of them need exist yet.
                if (fs::exists(folder + "/" + name)) ExpectWritable(folder + "/" + name);
            }
        };
        expectEach(kSaveEntries);
        expectEach(kWrittenInside);
        // A plain file named cache can be writable and so get through the tests above. It has to
        // be caught before LocalStorage is asked about the database inside.
        if (fs::exists(folder + "/cache") && !fs::is_directory(folder + "/cache")) {
            throw SaveProblem(
                SaveProblem::Kind::NotWritable, folder + "/cache",
                fmt::format("{}/cache is a file, where the local store's folder belongs", folder));
        }
        if (!Kestrel::LocalStorage::IsSound()) {
            throw SaveProblem(SaveProblem::Kind::Damaged, folder + "/cache/cache.db",
                              fmt::format("{}/cache/cache.db does not hold together", folder));
        }
        // The existence test comes first, so that without a save file no connection is asked for.
        if (fs::exists(saveFile) && !SaveFileConnection().IsSound()) {
            throw SaveProblem(SaveProblem::Kind::Damaged, saveFile,
                              fmt::format("{} does not hold together", saveFile));
        }
    });
}

// Chooses a name but creates nothing. The result is unset when the data folder cannot be written,
// since the old save could not be put there.
std::optional<std::string> DataManage::KeptFolder() {
    const std::string folder = engine::Paths::Data();
    if (access(folder.c_str(), W_OK) != 0) return std::nullopt;
    const engine::DateTime now = engine::Clock::LocalNow();
    const std::string dated = fmt::format("{}/old-save-{:04}-{:02}-{:02}-{:02}{:02}{:02}", folder, now.year,
                                          now.month, now.day, now.hour, now.minute, now.second);
    // Names are exact to the second, with zeros filled in, so 9:05:07 ends in 090507. If that name
    // is taken, the loop tries it with -2, then -3, until one is free.
    std::string kept = dated;
    for (int copy = 2; fs::exists(kept); ++copy) kept = fmt::format("{}-{}", dated, copy);
    return kept;
}

void DataManage::StartAnew(const std::string& keptFolder) {
    engine::Log::Info("A new game starts; the files of the old one are kept in {}", keptFolder);
    // The cache folder is listed as an entry of its own, so the files in kWrittenInside need no
    // mention.
    engine::Run::StartAnew(keptFolder, {std::begin(kSaveEntries), std::end(kSaveEntries)});
}

bool DataManage::HasNoAccount() { return static_cast<AccountDb&>(GetAccountData()).IsEmpty(); }

int DataManage::PlayersOutOfReach() {
    // Called for its effect alone: the account table is open before the players are counted.
    GetAccountData();
    return static_cast<PlayerDb&>(GetPlayerData()).CountUnreached();
}

// Does not return: whatever the caller found wrong is thrown as damage to the save file.
void DataManage::Damaged(const std::string& what) {
    const std::string file = engine::Paths::Data() + "/" + kSaveFileName;
    throw SaveProblem(SaveProblem::Kind::Damaged, file, file + ": " + what);
}
