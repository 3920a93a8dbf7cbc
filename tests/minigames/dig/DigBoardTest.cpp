/*
 * Checks the digging board against its persistent store. A test starts a level from small made-up
 * tables, digs, and often restarts, so that the same expectations are put first to the board in
 * memory and then to the one rebuilt from Preferences. Later tests damage the store or make a dig
 * fail halfway, and expect the board, its counters and the gift to stay in step.
 */
#include "minigames/dig/DigBoard.h"

#include <gmock/gmock.h>

#include "data/db/SaveTransaction.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/storage/SqlConnection.h"
#include "minigames/dig/DigStore.h"
#include "support/data/ShippedTables.h"
#include "support/engine/TestRun.h"

using namespace engine;

namespace {

// Must equal the Data of row 303 in Start(), from which the board takes its daily steps.
constexpr int kDailySteps = 100;
constexpr double kDay = 24 * 60 * 60;

class DigBoardTest : public testing::Test {
protected:
    // Levels 1 and 2 each bury `count` parts of the given size.
    void Start(const std::string& spec, int count) {
        const auto level = [&](int id) {
            return fmt::format(R"({{"ID": {}, "LegoPart": "{}", "LegoPartNum": {}}})", id, spec, count);
        };
        // Kept in the fixture because Load() needs the same tables again after every restart. Spec
        // and OccupySquare differ on purpose: a "1:4" part covers 3 cells and a "1:3" part covers
        // 2.
        tables = {{"CfgLegoPartGame", R"({"DataInfo": [)" + level(1) + "," + level(2) + "]}"},
                  {"CfgGameConfig", R"({"DataInfo": [{"ID": 303, "Data": 100}]})"},
                  {"CfgLegoPart", R"({"DataInfo": [
                      {"ID": 51, "Spec": "1:1", "OccupySquare": 1, "Img": "dot"},
                      {"ID": 52, "Spec": "1:3", "OccupySquare": 2, "Img": "pair"},
                      {"ID": 53, "Spec": "1:4", "OccupySquare": 3, "Img": "rod"}]})"}};
        Load();
    }
    void Restart(double secondsLater = 0) {
        run.Restart(secondsLater);
        Load();
    }
    void Load() {
        LoadShippedTables(tables);
        // A fresh board drops everything held in memory, so whatever a test sees after Restart()
        // came from the store.
        board = {};
        board.Load();
    }

    TestRun run;
    std::map<std::string, std::string> tables;
    DigBoard board;
};

}  // namespace

TEST_F(DigBoardTest, CellsRunDownEachColumn) {
    EXPECT_EQ(DigBoard::PositionOf(1), (Vec2{-282, 282}));
    // Seven cells to a column, 94 apart: cell 9 is the second cell of the second column, at -282 +
    // 94 = -188.
    EXPECT_EQ(DigBoard::PositionOf(9), (Vec2{-188, 188}));
    EXPECT_EQ(DigBoard::PositionOf(49), (Vec2{282, -282}));
}

TEST_F(DigBoardTest, APartIsFoundByItsLastCellEvenAcrossARestart) {
    Start("1:4", 1);
    const int key = board.Buried().at(0).key;
    // The key is the last of the part's three cells, so the part lies on key - 2, key - 1 and key.
    // It is found only when all three are dug, in whatever order.
    EXPECT_FALSE(board.Dig(key - 2));
    EXPECT_FALSE(board.Dig(key));
    // Digging an open cell again costs no step, hence kDailySteps - 2 after three calls.
    EXPECT_FALSE(board.Dig(key));

    Restart();
    EXPECT_EQ(board.Steps(), kDailySteps - 2);
    EXPECT_EQ(board.Buried().at(0).occupancy, 3);
    EXPECT_FALSE(board.IsOver());
    EXPECT_EQ(board.Dig(key - 1).value().itemId, 53);

    Restart();
    EXPECT_TRUE(board.IsComplete());
    EXPECT_TRUE(board.Buried().empty());
    EXPECT_EQ(board.PartCount(), 1);
}

TEST_F(DigBoardTest, PartsThatFindNoRoomAreReportedAndTheRestCanAllBeFound) {
    Log::Capture log;
    Start("1:4", 20);
    const int placed = board.PartCount();
    // Twenty parts of 3 cells need 60 of the 49 cells, so some must fail; each failure is logged
    // once and left out of PartCount().
    EXPECT_EQ(log.Count(Log::Level::Error, "no room"), 20 - placed);
    for (const auto& part : board.Buried()) {
        // Equal x for the first and last cell shows that a part stays within one column and never
        // runs on into the next.
        EXPECT_EQ(DigBoard::PositionOf(part.key).x, DigBoard::PositionOf(part.key - 2).x);
    }
    for (int cell = 1; cell <= DigBoard::kCells; ++cell) board.Dig(cell);
    EXPECT_EQ(board.Found(), placed);
    EXPECT_TRUE(board.IsComplete());
}

TEST_F(DigBoardTest, TheNextLevelKeepsTheStepsAndOverwritesOldPictures) {
    Start("1:1", 49);
    for (int cell = 1; cell < DigBoard::kCells; ++cell) board.Dig(cell);
    EXPECT_TRUE(board.IsOver());
    EXPECT_FALSE(board.IsComplete());
    // Plants a stale picture on the one cell that was not dug. The next level buries a "1:1" part
    // there and must store "dot" over it, or the dig after the restart would return "pair".
    Preferences::SetString("49legoblockSpriteName", "pair");

    board.ResetLevel();
    Restart();
    EXPECT_EQ(board.Level(), 2);
    EXPECT_EQ(board.Steps(), kDailySteps - 48);
    EXPECT_EQ(board.Found(), 0);
    EXPECT_EQ(board.Dig(49).value().picture, "dot");
}

TEST_F(DigBoardTest, ANewDayReplacesTheStepsAndNoStepsDigNothing) {
    Start("1:3", 2);
    board.AddSteps(30);
    Restart(kDay);
    // The day's steps replace the 130 that were left instead of being added to them.
    EXPECT_EQ(board.Steps(), kDailySteps);
    board.AddSteps(-kDailySteps);
    board.Dig(5);
    EXPECT_FALSE(board.IsDug(5));
}

TEST_F(DigBoardTest, ListsAreStoredWithALeadingZero) {
    Start("1:3", 1);
    board.Dig(7);
    EXPECT_EQ(Preferences::GetInt("AlreadyClickBlockPosIntArray"), 2);
    // The default of -1 tells a stored 0 from a missing entry. The list's count, 2, includes that
    // leading zero, so the dug cell 7 sits at index 1.
    EXPECT_EQ(Preferences::GetInt("AlreadyClickBlockPosIntArray0", -1), 0);
    EXPECT_EQ(Preferences::GetInt("AlreadyClickBlockPosIntArray1"), 7);
    EXPECT_EQ(Preferences::GetInt("createLegoPosIntArray1"), board.Buried().at(0).key);
}

TEST_F(DigBoardTest, UnsoundRowsAndStoresAreReportedAndDoNotTrapThePlayer) {
    Log::Capture log;
    Start("1:1,9:9", 20);
    // Every part that drew the size without a row is reported and skipped, while the "1:1" parts
    // all find room, so errors and placed parts add up to 20.
    EXPECT_EQ(log.Count(Log::Level::Error, "9:9"), 20 - board.PartCount());

    for (const auto& part : board.Buried()) Preferences::SetString(DigStore::PictureKey(part.key), "gone");
    // An absurd list length must not be walked or allocated when the board loads.
    Preferences::SetInt("AlreadyClickBlockPosIntArray", 2'000'000'000);
    Restart();
    EXPECT_TRUE(log.Has(Log::Level::Error, "cannot be restored"));
    // Parts that cannot be restored no longer count as buried; otherwise the level could never be
    // finished.
    EXPECT_TRUE(board.IsComplete());
}

TEST_F(DigBoardTest, AFindWhoseGiftFailsLeavesTheBoardAsItWas) {
    Start("1:1", 1);
    const int key = board.Buried().at(0).key;
    const auto failing = [](const DigBoard::Part&) { throw std::runtime_error("disk full"); };
    EXPECT_THROW(board.Dig(key, failing), std::runtime_error);
    // The first pass looks at the board in memory, the second at the one read back after a
    // restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(board.Steps(), kDailySteps);
        EXPECT_FALSE(board.IsDug(key));
        EXPECT_EQ(board.Found(), 0);
        EXPECT_EQ(board.Buried().size(), 1u);
        Restart();
    }
    int given = 0;
    EXPECT_EQ(board.Dig(key, [&](const DigBoard::Part&) { ++given; }).value().key, key);
    Restart();
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(board.IsComplete());
}

TEST_F(DigBoardTest, AChangeThatTheSaveNeverTookIsTakenBackOnLoad) {
    Start("1:1", 1);
    const int key = board.Buried().at(0).key;
    // As a kill leaves it between the board's write and the save file's commit.
    Preferences::BeginChange();
    // One step left and an emptied picture are what the interrupted find would leave behind.
    // Loading must undo both, giving back the full steps and the buried part.
    Preferences::SetInt(DigStore::kSteps, 1);
    Preferences::SetString(DigStore::PictureKey(key), "");
    Preferences::WriteChange(1);
    Log::Capture log;
    Restart();
    EXPECT_TRUE(log.Has(Log::Level::Warning, "taken back"));
    EXPECT_EQ(board.Steps(), kDailySteps);
    EXPECT_EQ(board.Buried().size(), 1u);
}

TEST_F(DigBoardTest, DamagedCountersAreClampedIntoTheirRanges) {
    Start("1:1", 1);
    Preferences::SetInt(DigStore::kFound, 2147483647);
    Preferences::SetInt(DigStore::kSteps, 2147483647);
    Preferences::SetInt(DigStore::kLevel, 2147483647);
    Log::Capture log;
    Restart();
    EXPECT_EQ(board.Found(), DigBoard::kCells);
    // The found count is clamped to 49, and the one part still buried makes 50.
    EXPECT_EQ(board.PartCount(), DigBoard::kCells + 1);
    // Overflows unless the steps were clamped low enough to leave room for the largest addition.
    board.AddSteps(2147483647);
    EXPECT_GT(board.Steps(), kDailySteps);
    // One past the two levels in the table.
    EXPECT_EQ(board.Level(), 3);
    EXPECT_EQ(log.Count(Log::Level::Error, "2147483647"), 3);
}

// Each step of writing the board may fail, before its new name is on the disk or after: the find is then
// taken back from both files, and the next dig gives it once.
TEST_F(DigBoardTest, AFindWhoseBoardCannotBeWrittenIsTakenBackFromBothFiles) {
    using Step = Preferences::WriteStep;
    const auto given = [] {
        int rows = 0;
        SaveFileConnection().ForEachRow("SELECT count(*) FROM Given",
                                        [&](SQLite::Statement& row) { rows = row.getColumn(0).getInt(); });
        return rows;
    };
    // A gift that the save file holds, in the find's own operation.
    const auto give = [](const DigBoard::Part&) {
        SaveFileConnection().Execute("INSERT INTO Given VALUES (1)");
    };
    Start("1:1", 1);
    for (const Step failing : {Step::Write, Step::Sync, Step::Rename, Step::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // A new board, and nothing given yet.
        Preferences::DeleteAll();
        SaveFileConnection().Execute("CREATE TABLE IF NOT EXISTS Given (part INTEGER)");
        SaveFileConnection().Execute("DELETE FROM Given");
        // The store is empty by now, so this lays a new board; the key has to be read after it.
        Restart();
        const int key = board.Buried().at(0).key;
        Preferences::failWrite = [&](Step step) { return step == failing; };
        EXPECT_ANY_THROW(board.Dig(key, give));
        // Cleared before the restarts below, which must be able to write, and before the captured
        // loop variable goes out of scope.
        Preferences::failWrite = {};
        // Memory first, then the reloaded files; the gift's row must be gone from the save file in
        // both.
        for (int run = 0; run < 2; ++run) {
            EXPECT_FALSE(board.IsDug(key));
            EXPECT_EQ(board.Found(), 0);
            EXPECT_EQ(board.Steps(), kDailySteps);
            EXPECT_EQ(given(), 0);
            Restart();
        }
        EXPECT_TRUE(board.Dig(key, give));
        Restart();
        EXPECT_TRUE(board.IsComplete());
        EXPECT_EQ(given(), 1);
    }
}
