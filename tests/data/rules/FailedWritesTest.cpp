// Every write of every operation that spends or gives is made to fail in turn, on each layer and in each way,
// and then the game's memory, its files and a restart must agree, with the operation kept whole or not at
// all.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <functional>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/db/SaveTransaction.h"
#include "data/defs/OptionParam.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/TaskManage.h"
#include "data/rules/UnlockManage.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/storage/LocalStorage.h"
#include "support/data/FailingWrites.h"
#include "support/data/SaveFile.h"
#include "support/data/ShippedTables.h"
#include "support/data/TestPlayer.h"

using Fault = FailingWrites::Fault;
using Layer = FailingWrites::Layer;

namespace {

constexpr int kPart = 5001;
constexpr int kFoundPart = 5002;
constexpr int kFood = 3001;
constexpr int kMaterial = 7001;
constexpr int kFirstStep = 1;

std::vector<std::string> Rows(const std::string& sql) { return QuerySave(sql); }

// What the files hold, read from outside the game: every row of the save file, and every record of the local
// store but for the moment it was written.
struct Files {
    std::vector<std::string> save, local;

    static Files Read() {
        Files files;
        if (!std::filesystem::exists(SaveFilePath())) return files;
        for (const std::string& table : Rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            for (std::string& row : Rows("SELECT * FROM " + table)) files.save.push_back(table + ": " + row);
        }
        const std::string storePath = engine::Paths::Data() + "/cache/cache.db";
        if (!std::filesystem::exists(storePath)) return files;
        // Writable, as the game opens it: a commit whose last step failed may leave a journal to clear.
        const SQLite::Database store(storePath, SQLite::OPEN_READWRITE);
        if (!store.tableExists("RecordSets")) return files;
        SQLite::Statement records(
            store,
            "SELECT name, hex(data) FROM recordindextabel JOIN RecordSets ON recordid = id ORDER BY name");
        while (records.executeStep())
            files.local.push_back(records.getColumn(0).getString() + ": " + records.getColumn(1).getString());
        return files;
    }

    bool operator==(const Files&) const = default;
};

// What the managers hold, and what the files hold of the same, in the same words.
std::vector<std::string> Held(const std::string& playerId) {
    std::vector<std::string> lines;
    for (const auto& [key, row] : ServerHelp::GetItemsManager().Held())
        lines.push_back(fmt::format("item {} {}", row.itemId, row.amount));
    if (const auto& player = ServerHelp::GetPlayerManage().playerEntity) {
        lines.push_back(fmt::format("player {} {} {} {}", player->name, player->stressValue, player->mainline,
                                    player->weightImgID));
        for (int talentId = TalentId::Jianzhi; talentId <= WeightManage::kTalentCount; ++talentId) {
            const TalentEntity& talent =
                ServerHelp::GetWeightManage().GetTalentEntityById(talentId, playerId);
            lines.push_back(fmt::format("talent {} {} {}", talentId, talent.lv, talent.exp));
        }
    }
    for (const auto& [id, row] : ServerHelp::GetMainlineData())
        lines.push_back(fmt::format("mainline {} {}", id, row.finished));
    for (const char* list : {UnlockFuncName::Place, UnlockFuncName::AvatarImg}) {
        const auto& ids = ServerHelp::GetUnlockManage().GetUnlockIdsByFuncName(list);
        if (!ids.empty()) lines.push_back(fmt::format("unlock {} {}", list, UnlockManage::Merge(ids)));
    }
    // The day's record is loaded once a run, so it must not be loaded before a player is.
    if (!playerId.empty())
        lines.push_back("tasks " + engine::ToJsonText(ServerHelp::GetTaskManage().InitData(playerId)));
    std::ranges::sort(lines);
    return lines;
}

std::vector<std::string> Saved(const std::string& playerId) {
    std::vector<std::string> lines;
    const auto add = [&](const std::string& sql, const std::string& prefix) {
        for (std::string row : Rows(fmt::format(fmt::runtime(sql), playerId))) {
            std::ranges::replace(row, '|', ' ');
            lines.push_back(prefix + row);
        }
    };
    add("SELECT itemId, amount FROM ItemEntity WHERE playerId = '{}'", "item ");
    add("SELECT name, stressValue, mainline, weightImgID FROM PlayerEntity WHERE id = '{}'", "player ");
    if (!Rows(fmt::format("SELECT 1 FROM PlayerEntity WHERE id = '{}'", playerId)).empty())
        add("SELECT talentId, lv, exp FROM TalentEntity WHERE playerId = '{}'", "talent ");
    add("SELECT mainlineId, finished FROM MainlineEntity WHERE playerId = '{}'", "mainline ");
    add("SELECT funcName, data FROM UnlockEntity WHERE playerId = '{}' AND data != ''", "unlock ");
    if (!playerId.empty()) {
        const auto tasks = GameUtil::GetLocalStorageItem<std::string>(playerId + "dailydata");
        const auto today = tasks.empty() ? DailyTaskInfo{.RefreshTime = TaskManage::GetCurrentTime()}
                                         : engine::FromJsonText<DailyTaskInfo>(tasks);
        lines.push_back("tasks " + engine::ToJsonText(today.RefreshTime == TaskManage::GetCurrentTime()
                                                          ? today
                                                          : DailyTaskInfo{.RefreshTime = today.RefreshTime}));
    }
    std::ranges::sort(lines);
    return lines;
}

struct Operation {
    const char* name;
    std::function<void(const std::string& playerId)> run;
    // Run on a new save, before any login.
    bool first = false;
    // What the player has done before, as a part of the preparation.
    std::function<void(const std::string& playerId)> before = [](const std::string&) {};
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

// Chosen as the shop screen is opened, before the operation.
struct Stock {
    int paid = 0, gift = 0;
} stock;

void Restock() {
    stock = {};
    for (const auto& [type, slots] : ServerHelp::GetShopData()) {
        int& id = std::ranges::count(ShopType::kRecommended, std::stoi(type)) > 0 ? stock.gift : stock.paid;
        if (!slots.empty() && id == 0) id = slots.begin()->second.id;
    }
}

int FirstBattle() {
    for (const auto& step : Kestrel::Config::GetDataInfo<StaticConfig::CfgMainlineType>()) {
        if (step.EnergyCost > 0) return step.ID;
    }
    return 0;
}

void LogIn(const ServerHelp::ActionLoginEvent& loaded) { ServerHelp::Login("tester", loaded, "", 1); }

// As the login screen does once the login is through; the count of the day's login is a write of its own.
void LogInWithoutTheTask() {
    LogIn(nullptr);
    ServerHelp::GetItemsByPlayerId(ServerHelp::GetPlayerManage().accountEntity.playerId);
}

const Operation kOperations[] = {
    {"ShopPurchase", [](const std::string& id) { ASSERT_TRUE(ServerHelp::Buy(stock.paid, 1, id)); }},
    {"ShopGift", [](const std::string& id) { ASSERT_TRUE(ServerHelp::Buy(stock.gift, 1, id)); }},
    {"TalentUpgrade",
     [](const std::string& id) {
         ASSERT_TRUE(ServerHelp::AddTalentByCostItem(TalentId::Jianzhi, {{kMaterial, 2}}, id));
     }},
    {"TalentFromAllMaterials",
     [](const std::string& id) { ServerHelp::AddTalentByCostAll(TalentId::Suxing, id); }},
    {"PaidStoryChoice", [](const std::string& id) { ServerHelp::UnlockByCostItem(id, "door", 2); }},
    {"StoryChoiceWithAReward",
     [](const std::string& id) {
         const std::vector<OptionParam> rewards = {
             {.type = 1, .table = OptionParam::kItemTable, .id = ItemId::Coin, .value = 30},
             {.type = 1, .table = OptionParam::kTalentTable, .id = TalentId::Jianzhi, .value = 20}};
         ASSERT_TRUE(ServerHelp::RecordStoryOption(id, "gift", 0, rewards));
     }},
    {"BattleEntry",
     [](const std::string& id) { ASSERT_TRUE(ServerHelp::CostEnemyEnterBattle(FirstBattle(), id)); }},
    {"MainLineFinished", [](const std::string& id) { ServerHelp::CompleteMainline(kFirstStep, id); }},
    {"Creation",
     [](const std::string& id) {
         ServerHelp::CompleteCreation({kPart, kPart}, id);
     }},
    {"DigFind", [](const std::string& id) { ServerHelp::AddItem(kFoundPart, 1, id); }},
    {"DigStepsBought",
     [](const std::string& id) {
         ASSERT_TRUE(ServerHelp::ChangeEnergyOrDiamond(ItemId::Diamond, GameConfig::kDigDiamondPrice, id));
     }},
    {"Exercise",
     [](const std::string& id) {
         ASSERT_TRUE(ServerHelp::ChangeEnergyByExercise(ItemId::SportEnergy, 1, id));
     }},
    {"ExerciseHelpItem", [](const std::string&) { ASSERT_TRUE(ServerHelp::UserHelpItem(kFood)); }},
    {"ExerciseStress", [](const std::string&) { ServerHelp::ExerciseAddPress(5); }},
    {"Eating", [](const std::string& id) { ServerHelp::UseFoods(kFood, id); }},
    {"TaskClaims", [](const std::string& id) { ServerHelp::GetAllTaskReward(id); }},
    {"FreeRename", [](const std::string&) { ServerHelp::ChangeName("Mira"); }},
    {"RenameWithACard", [](const std::string&) { ServerHelp::ChangeName("Noor"); }, false,
     [](const std::string&) { ServerHelp::ChangeName("Mira"); }},
    {"ReturningLogin",
     [](const std::string&) {
         LogIn([](const UserInfo& user) { ServerHelp::GetItemsByPlayerId(user.ID); });
     }},
    {"FirstLogin", [](const std::string&) { LogInWithoutTheTask(); }, true},
};

// A run of the game on its own save: a player who has enough of everything for each operation, has done
// the tasks and has opened what the screens read first, all saved at once; or, for a first login, a new save.
class Game {
public:
    explicit Game(const Operation& operation) {
        if (operation.first) {
            bare.emplace();
            LoadShippedTables();
            // Both files are open, and their tables made, before the title lets the player in.
            ServerHelp::GetPlayerManage();
            Kestrel::LocalStorage::GetItem("");
            return;
        }
        player.emplace();
        const SaveTransaction prepared;
        for (const auto& [item, amount] :
             std::initializer_list<std::pair<int, int>>{{ItemId::Coin, 5000},
                                                        {ItemId::Diamond, 500},
                                                        {ItemId::Energy, 100},
                                                        {ItemId::SportEnergy, 100},
                                                        {kMaterial, 5},
                                                        {ItemId::Storykey, 5},
                                                        {ItemId::ChangeName, 1},
                                                        {kFood, 3},
                                                        {kPart, 3}}) {
            player->SetAmount(item, amount);
        }
        for (int task = 1; task <= 10; ++task) {
            for (int i = 0; i < 5; ++i) ServerHelp::GetTaskManage().RecordTask(Id(), task);
        }
        Restock();
        ServerHelp::GetCurPass(Id());
        ServerHelp::GetStoryOption(Id());
        operation.before(Id());
    }

    static std::string Id() { return ServerHelp::GetPlayerManage().accountEntity.playerId; }

    void Restart() {
        if (player) return player->Restart();
        bare->Restart();
        LoadShippedTables();
        LogInWithoutTheTask();
    }

private:
    std::optional<TestPlayer> player;
    std::optional<TestRun> bare;
};

struct Outcome {
    Files before, after;
    int writes = 0;
};

class FailedWrites : public testing::TestWithParam<Operation> {
protected:
    // The files before and after the operation, when nothing fails, and how many writes it makes.
    Outcome Undisturbed(Layer layer) {
        Game game(GetParam());
        Outcome outcome{.before = Files::Read()};
        disk.FailAt(0, layer, Fault::Full);
        GetParam().run(Game::Id());
        disk.Stop();
        outcome.writes = disk.Count();
        outcome.after = Files::Read();
        return outcome;
    }

    // Fails the `nth` write, and checks everything that follows.
    void FailOne(const Outcome& outcome, int nth, Layer layer, Fault fault) {
        SCOPED_TRACE(
            fmt::format("{} {} failed as {}", FailingWrites::Name(layer), nth, FailingWrites::Name(fault)));
        Game game(GetParam());
        // Keeps the failures' expected lines out of the test's output.
        const engine::Log::Capture quiet;
        disk.FailAt(nth, layer, fault);
        bool failed = false;
        try {
            GetParam().run(Game::Id());
        } catch (const std::exception&) {
            failed = true;
        }
        disk.Stop();
        ASSERT_FALSE(disk.Struck().empty());
        ++tried;
        if (disk.Struck().starts_with(Kestrel::LocalStorage::Path())) ++inTheLocalStore;

        // Both files are taken back together, whichever of them the failed write was for. Only a write that
        // tidies up after the commit can fail with the operation saved, and then both files are saved.
        const Files files = Files::Read();
        if (failed) {
            EXPECT_TRUE(files == outcome.before) << "written in part: " << disk.Struck();
        } else {
            ++afterTheCommit;
            EXPECT_TRUE(files == outcome.after)
                << "a write that failed must fail its operation: " << disk.Struck();
        }
        EXPECT_EQ(Held(Game::Id()), Saved(Game::Id())) << "memory runs apart from the files";

        // Playing on, the same operation saves what it would have saved at first.
        if (failed) {
            EXPECT_NO_THROW(GetParam().run(Game::Id()));
            EXPECT_TRUE(Files::Read() == outcome.after) << "the next write saves something else";
        }
        EXPECT_EQ(Held(Game::Id()), Saved(Game::Id()));
        // The restart's own login counts towards a task.
        const auto beyondTasks = [](std::vector<std::string> lines) {
            std::erase_if(lines, [](const std::string& line) { return line.starts_with("tasks "); });
            return lines;
        };
        const std::vector<std::string> held = beyondTasks(Held(Game::Id()));
        game.Restart();
        EXPECT_EQ(beyondTasks(Held(Game::Id())), held) << "a restart reads something else";
    }

    FailingWrites disk;
    int tried = 0;
    // Failed writes of the local store's file, through the save file's connection or on the disk.
    int inTheLocalStore = 0;
    // Failed writes after the commit had kept the operation.
    int afterTheCommit = 0;
};

TEST_P(FailedWrites, LeaveMemoryTheFilesAndARestartAgreed) {
    for (Layer layer : {Layer::Statement, Layer::Disk}) {
        const Outcome outcome = Undisturbed(layer);
        ASSERT_GT(outcome.writes, 0);
        tried = 0;
        inTheLocalStore = 0;
        afterTheCommit = 0;
        for (Fault fault : {Fault::Full, Fault::IoError, Fault::ReadOnly}) {
            for (int nth = 1; nth <= outcome.writes; ++nth) FailOne(outcome, nth, layer, fault);
        }
        // Each layer must reach the local store's own writes too, where the operation has any.
        if (outcome.before.local != outcome.after.local) {
            EXPECT_GT(inTheLocalStore, 0) << FailingWrites::Name(layer) << "s never failed the local store";
        }
        RecordProperty(layer == Layer::Statement ? "failedStatements" : "failedDiskWrites", tried);
        RecordProperty(layer == Layer::Statement ? "failedLocalStatements" : "failedLocalDiskWrites",
                       inTheLocalStore);
        RecordProperty(
            layer == Layer::Statement ? "statementsFailedAfterTheCommit" : "diskWritesFailedAfterTheCommit",
            afterTheCommit);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FailedWrites, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return operation.param.name; });

}  // namespace
