/*
 * Pins down what the save tables keep, in the SQLite save file and in the local store. The first
 * tests use the SQL tables, with QuerySave and ChangeSave reading and altering the file beside the
 * objects under test. Those on SaveTransaction follow one operation through both stores and check
 * that they commit or fall back together. The typed tests then run the same steps on the SQL
 * tables and on the caches, and the last test shows the text that a cache writes. Each test makes
 * its TestRun or TestPlayer before it touches a table.
 */
#include <filesystem>

#include "data/cache/TableCaches.h"
#include "data/db/SaveTables.h"
#include "data/db/SaveTransaction.h"
#include "data/rules/TalentRules.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/data/SaveFile.h"
#include "support/data/TestPlayer.h"
#include "support/engine/TestRun.h"

using engine::Log::Level;
using testing::ElementsAre;

namespace {

TEST(SaveTables, HaveTheExactColumns) {
    TestRun run;
    // Making a table object is enough to create its table. The order here is the order in which
    // the list below expects the statements.
    AccountDb(), PlayerDb(), ItemsDb(), TalentDb(), MainlineDb(), UnlockDb(), CreationDb(), StoryOptionDb();

    const std::string created = "createTime DATETIME DEFAULT CURRENT_TIMESTAMP)";
    const std::string numbered = " (id INTEGER PRIMARY KEY AUTOINCREMENT, ";
    // The stored statements begin with "CREATE TABLE ", which is 13 characters, so reading from
    // the 14th starts at the table's name. The filter leaves out what SQLite adds by itself, such
    // as sqlite_sequence for AUTOINCREMENT and the index behind a text key.
    EXPECT_THAT(
        QuerySave("SELECT substr(sql, 14) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"),
        ElementsAre(
            "AccountEntity (account TEXT PRIMARY KEY, serverId int, playerId TEXT, " + created,
            "PlayerEntity (id TEXT PRIMARY KEY, name TEXT, icon TEXT, birthday TEXT, weigthExp INTEGER, "
            "maxWeigthExp INTEGER, stressValue INTEGER, mainline INTEGER, clothesID INTEGER, "
            "weightImgID INTEGER, RemainStep INTEGER, " +
                created,
            "ItemEntity" + numbered +
                "itemId INTEGER, playerId text, type INTEGER, amount INTEGER, "
                "remainTime INTEGER, updateTime DATETIME DEFAULT CURRENT_TIMESTAMP, " +
                created,
            "TalentEntity" + numbered + "talentId INTEGER, playerId text, exp INTEGER, lv INTEGER, " +
                created,
            "MainlineEntity" + numbered +
                "mainlineId INTEGER, playerId TEXT, unlocked INTEGER, finished INTEGER, "
                "battleNum INTEGER)",
            "UnlockEntity (id integer PRIMARY KEY AUTOINCREMENT, playerId varchar(128), funcName "
            "varchar(128), "
            "data varchar(128), createTime integer)",
            "CreationEntity" + numbered +
                "currentPass integer, playerId varchar(128), situation varchar(128))",
            "StoryOptionEntity" + numbered + "record text, playerId varchar(128))"));
}

TEST(SaveTables, ANumberThatItsColumnCannotHoldIsReportedOnceAndReadClamped) {
    // An SQL literal to put into the column, and the amount that the game must then use. Text,
    // NULL, an empty blob and a number below 0 count as 0, and whatever is too large for an int
    // stops at 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"'abc'", 0},         {"NULL", 0}, {"-5", 0}, {"9223372036854775807", 2147483647},
        {"1e30", 2147483647}, {"x''", 0},
    };
    for (const auto& [value, used] : cases) {
        SCOPED_TRACE(value);
        TestPlayer player;
        ChangeSave(fmt::format("UPDATE ItemEntity SET amount = {} WHERE itemId = 1001", value));
        engine::Log::Capture log;
        // The file was changed behind the game's back, so the game has to start again and read it.
        player.Restart();
        ServerHelp::GetItemsByPlayerId(player.id);

        EXPECT_EQ(player.Amount(ItemId::Coin), used);
        EXPECT_EQ(log.Count(Level::Error, "pelzora_db.db: ItemEntity.amount of row 1 "), 1);
        // quote() writes a value as an SQL literal, so text, NULL, a blob and a number stay
        // distinct, and the stored value can be matched with the literal that went in.
        EXPECT_EQ(QuerySave("SELECT quote(amount) FROM ItemEntity WHERE itemId = 1001"),
                  QuerySave(fmt::format("SELECT quote({})", value)))
            << "left as it is until the game writes a number of its own";
    }
}

// So high a level would weigh the character far below nothing; at the top of the table she weighs what the
// lightest player can.
TEST(SaveTables, ATalentLevelBeyondTheTableIsHeldAtTheTop) {
    TestPlayer player;
    // There is no WHERE, so every talent row gets this level, and the 8 errors counted below are
    // spread over all of them.
    ChangeSave("UPDATE TalentEntity SET lv = 2147483647");
    engine::Log::Capture log;
    player.Restart();

    EXPECT_EQ(player.Talent(TalentId::Jianzhi).lv, TalentRules::HighestLevel(TalentId::Jianzhi));
    EXPECT_GT(ServerHelp::GetWeightManage().GetWeightVal(player.id), 100);
    EXPECT_EQ(log.Count(Level::Error, "TalentEntity.lv"), 8);
    // The limit applies to what is read; the file keeps the number that it held.
    EXPECT_THAT(QuerySave("SELECT DISTINCT lv FROM TalentEntity"), ElementsAre("2147483647"));
}

TEST(SaveTables, ABulkInsertThatFailsLeavesNoRowAndNoLock) {
    TestRun run;
    ItemsDb items;
    // RAISE(FAIL) stops the statement but neither undoes its earlier changes nor ends the
    // transaction, as ABORT and ROLLBACK would. Item 1 passes the trigger before item 2 fails, so
    // it is gone afterwards only if AddData takes it back itself.
    ChangeSave(
        "CREATE TRIGGER full BEFORE INSERT ON ItemEntity WHEN NEW.itemId = 2 "
        "BEGIN SELECT RAISE(FAIL, 'no room'); END");

    EXPECT_THROW(items.AddData({{.itemId = 1, .playerId = "p"}, {.itemId = 2, .playerId = "p"}}),
                 SQLite::Exception);
    EXPECT_EQ(items.GetDatasByPlayerId("p"), std::nullopt);
    // A write through another table would run into a transaction that the failed insert had left
    // open.
    EXPECT_NO_THROW(TalentDb().AddData({.talentId = 1}));
}

TEST(SaveTables, AllShareOneConnectionToTheFile) {
    TestRun run;
    engine::Log::Capture log;
    ItemsDb(), ItemsDb(), PlaceDb(), MainlineDb(), PlayerDb();
    // The connection string is logged when the file is opened, so one such line for five objects
    // means that they share the connection.
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "db_connection_string"), 1);
}

// What an operation writes, to either file, is seen from outside only once its outermost transaction ends.
TEST(SaveTables, ATransactionShowsAllOfItsWritesAtOnceOrNoneOnAnError) {
    TestRun run;
    ItemsDb items;
    TalentDb talents;
    const auto stored = [] { return GameUtil::GetLocalStorageItem<int>("spent"); };
    {
        const SaveTransaction outer;
        {
            // Ends before the outer one, and its end must not publish the item yet.
            const SaveTransaction inner;
            items.AddData({.itemId = 1, .amount = 5, .playerId = "p"});
        }
        talents.AddData({.talentId = 1, .playerId = "p"});
        GameUtil::SetLocalStorageItem("spent", 5);
        // Has to be asked while outer is still alive: the inner transaction is over by now, and
        // still no row may show.
        EXPECT_THAT(QuerySave("SELECT count(*) FROM ItemEntity"), ElementsAre("0"));
    }
    EXPECT_THAT(QuerySave("SELECT count(*) FROM ItemEntity UNION ALL SELECT count(*) FROM TalentEntity"),
                ElementsAre("1", "1"));
    EXPECT_EQ(stored(), 5);

    // The exception leaves the block with the transaction still open, so both writes are taken
    // back: the amount stays 5 and not 2, the local value 5 and not 7.
    EXPECT_THROW(
        {
            const SaveTransaction transaction;
            items.UpdateItem({.itemId = 1, .amount = 2, .playerId = "p"});
            GameUtil::SetLocalStorageItem("spent", 7);
            throw std::runtime_error("no room");
        },
        std::runtime_error);
    EXPECT_THAT(QuerySave("SELECT amount FROM ItemEntity"), ElementsAre("5"));
    EXPECT_EQ(stored(), 5);
    // A later write succeeds, so the failed operation has left nothing open.
    EXPECT_NO_THROW(TalentDb().AddData({.talentId = 2}));
}

// The title writes the local store before the start checks have opened the save file: such an operation
// neither reads nor makes a save file, and one that comes to need the save file fails rather than commit
// half.
TEST(SaveTables, AnOperationBeforeTheSaveFileIsOpenedKeepsToTheLocalStore) {
    TestRun run;
    const auto stored = [] { return GameUtil::GetLocalStorageItem<int>("consent"); };
    {
        const SaveTransaction title;
        GameUtil::SetLocalStorageItem("consent", 1);
    }
    EXPECT_EQ(stored(), 1);
    // The transaction began without a save file, so making ItemsDb inside it throws. The local
    // write goes with it, and the value stays 1 instead of becoming 2.
    EXPECT_THROW(
        {
            const SaveTransaction early;
            GameUtil::SetLocalStorageItem("consent", 2);
            ItemsDb();
        },
        std::runtime_error);
    EXPECT_EQ(stored(), 1);
    // Holds after the failed ItemsDb as well, which therefore has to throw before a file comes
    // into being.
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
}

// An error that an operation catches on the way still takes all of it back, and what it writes afterwards
// fails at once; an update of a row that the file does not hold is such an error.
TEST(SaveTables, AnErrorCaughtInsideAnOperationTakesAllOfItBack) {
    TestRun run;
    ItemsDb items;
    const auto stored = [] { return GameUtil::GetLocalStorageItem<int>("spent"); };
    std::string failure;
    try {
        // The failed update is caught inside and the insert's error is taken by EXPECT_THROW, so
        // what reaches the outer catch is thrown as this object is destroyed at the end of the
        // block. Its destructor must therefore stay one that may throw, or the program would
        // terminate there.
        const SaveTransaction outer;
        GameUtil::SetLocalStorageItem("spent", 5);
        try {
            items.UpdateItem({.itemId = 1, .amount = 2, .playerId = "p"});
        } catch (const SQLite::Exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("ItemEntity has no row to change"));
        }
        // The transaction is already lost, so even an insert that is valid by itself has to fail
        // here and not at the end.
        EXPECT_THROW(items.AddData({.itemId = 2, .playerId = "p"}), SQLite::Exception);
    } catch (const SQLite::Exception& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, testing::HasSubstr("none of it is saved"));
    EXPECT_THAT(QuerySave("SELECT count(*) FROM ItemEntity"), ElementsAre("0"));
    // The 5 written before the error is gone too, and a key that holds nothing reads as 0.
    EXPECT_EQ(stored(), 0);

    // The same insert works once the broken operation is over.
    items.AddData({.itemId = 2, .playerId = "p"});
    EXPECT_THAT(QuerySave("SELECT itemId FROM ItemEntity"), ElementsAre("2"));
}

TEST(SaveTables, AnUpdateReachesEveryCopyOfAnItemAndAReadFindsTheOldest) {
    TestRun run;
    ItemsDb items;
    // One item in two rows, which get the ids 1 and 2. The read by item must give the row with id
    // 1.
    items.AddData({{.itemId = 1, .amount = 1, .playerId = "p"}, {.itemId = 1, .amount = 2, .playerId = "p"}});
    EXPECT_EQ(items.GetDataById(1, "p").value().amount, 1);

    items.UpdateItem({.itemId = 1, .amount = 5, .playerId = "p"});
    // Columns are joined by a bar, so "2|5" is the row with id 2 and amount 5.
    EXPECT_THAT(QuerySave("SELECT id, amount FROM ItemEntity"), ElementsAre("1|5", "2|5"));
}

// The talent manager takes "none" to mean a new player; the other tables and every cache give an empty list.
TEST(SaveTables, OnlyItemsAndTalentsFindNoneForAPlayerWithoutRows) {
    TestRun run;
    EXPECT_EQ(ItemsDb().GetDatasByPlayerId("p"), std::nullopt);
    EXPECT_EQ(TalentDb().GetDatasByPlayerId("p"), std::nullopt);
    // value() throws on an empty optional, so from here on each line also checks that there is a
    // list, if only an empty one.
    EXPECT_EQ(MainlineDb().GetDatasByPlayerId("p").value().size(), 0u);
    EXPECT_EQ(UnlockDb().GetDatasByPlayerId("p").value().size(), 0u);
    EXPECT_EQ(ItemCache().GetDatasByPlayerId("p").value().size(), 0u);
    EXPECT_EQ(TalentCache().GetDatasByPlayerId("p").value().size(), 0u);
}

// What follows holds for a table in either store. Each step takes a new object, so that only what was saved
// can be seen.
struct InSql {
    using Accounts = AccountDb;
    using Players = PlayerDb;
    using Items = ItemsDb;
    using Talents = TalentDb;
    using Mainlines = MainlineDb;
    using Unlocks = UnlockDb;
    using Creations = CreationDb;
    using Options = StoryOptionDb;
};
// Offers the caches under the same names as InSql. The typed tests know only these names, so one
// that is added to either struct and used in a test is needed in the other too.
struct InLocalStore {
    using Accounts = AccountCache;
    using Players = PlayerCache;
    using Items = ItemCache;
    using Talents = TalentCache;
    using Mainlines = MainlineCache;
    using Unlocks = UnlockCache;
    using Creations = CreationCache;
    using Options = StoryOptionCache;
};

template <class Store>
struct EitherStore : testing::Test {
    // GoogleTest makes a new fixture for each test and each store, so no two of them share a run.
    TestRun run;
};
using Stores = testing::Types<InSql, InLocalStore>;
TYPED_TEST_SUITE(EitherStore, Stores);

TYPED_TEST(EitherStore, KeepsAccountsAndPlayersWhateverTheirTextsHold) {
    using Accounts = typename TypeParam::Accounts;
    using Players = typename TypeParam::Players;
    // Quotes that would end an SQL or a JSON string, a whole SQL statement, and a character that
    // takes four bytes in UTF-8. All of it must come back unchanged as plain data.
    const std::string awkward = "O'Hara\"; DROP TABLE PlayerEntity; --🌊";

    Accounts().AddData({.account = awkward, .serverId = 1});
    Accounts().UpdateItem({.account = awkward, .playerId = "p"});
    Players().AddData({.id = "p"});
    Players().UpdateItem({.id = "p", .name = awkward, .weightImgID = 4});

    EXPECT_EQ(Accounts().GetDataByString(awkward).value().at(0).playerId, "p");
    EXPECT_EQ(Players().GetDataByString("p").value().at(0).name, awkward);
    EXPECT_EQ(Players().GetDataByString("p").value().at(0).weightImgID, 4);
    // An unknown id gives a list without entries, not an empty optional.
    EXPECT_TRUE(Players().GetDataByString("q").value().empty());
}

TYPED_TEST(EitherStore, UpdatesOnlyTheRowOfThatPlayer) {
    using Items = typename TypeParam::Items;
    using Talents = typename TypeParam::Talents;
    using Mainlines = typename TypeParam::Mainlines;
    using Unlocks = typename TypeParam::Unlocks;
    // Both players get the same rows, and the other one gets them first, so an update that ignored
    // the player or took the first match would show in the wrong place.
    for (const char* player : {"other", "p"}) {
        Items().AddData({{.itemId = 1, .playerId = player}, {.itemId = 2, .playerId = player}});
        Talents().AddData({.talentId = 1, .lv = 1, .playerId = player});
        Mainlines().AddData({.mainlineId = 1, .playerId = player});
        Unlocks().AddData({.playerId = player, .funcName = "Place", .data = "1"});
    }
    // Moves the clock on after the inserts, so that an updateTime equal to the present must come
    // from the update.
    engine::Clock::Skip(60);

    Items().UpdateItem({.itemId = 2, .amount = 9, .playerId = "p"});
    Talents().UpdateItem({.talentId = 1, .exp = 5, .lv = 2, .playerId = "p"});
    Mainlines().UpdateItem({.mainlineId = 1, .playerId = "p", .finished = 1});
    // An unlock row is updated by its own id, unlike the others, so the id is looked up first by
    // name and player.
    Unlocks().UpdateItem({.id = Unlocks().GetDataById("Place", "p").value().id, .data = "1-2"});

    // Puts five values on one line: the amounts of items 1 and 2, the talent's level, the finished
    // mark and the unlock's data. For "p" that gives "0 9 2 1 1-2", where the leading 0 shows that
    // item 1 was left alone.
    const auto state = [](const std::string& player) {
        return fmt::format("{} {} {} {} {}", Items().RowsOf(player).at(0).amount,
                           Items().GetDataById(2, player).value().amount, Talents().RowsOf(player).at(0).lv,
                           Mainlines().GetDataById(1, player).value().finished,
                           Unlocks().RowsOf(player).at(0).data);
    };
    EXPECT_EQ(state("p"), "0 9 2 1 1-2");
    EXPECT_EQ(state("other"), "0 0 1 0 1");
    EXPECT_EQ(Items().GetDataById(2, "p").value().updateTime, UtcTime::Now());
}

TYPED_TEST(EitherStore, MakesTheCreationAndChoiceRowsOnTheFirstRead) {
    using Creations = typename TypeParam::Creations;
    using Options = typename TypeParam::Options;
    // Nothing was added before, so the read itself has to supply the row, with pass 1 here and an
    // empty record below.
    EXPECT_EQ(Creations().GetItemByPlayerId("p").value().currentPass, 1);
    EXPECT_EQ(Options().GetEntityByPlayerId("p").value().record, "");

    // Comes after the reads, because it changes the rows that they have made.
    Creations().UpdateItem({.currentPass = 3, .playerId = "p"});
    Options().UpdateItem({.record = "{}", .playerId = "p"});
    EXPECT_EQ(Creations().GetItemByPlayerId("p").value().currentPass, 3);
    EXPECT_EQ(Options().GetEntityByPlayerId("p").value().record, "{}");
}

TEST(TableCaches, KeepATableAsOneJsonTextUnderItsName) {
    TestRun run;
    TalentCache talents;
    // Making a cache writes nothing; the text appears with the first row.
    EXPECT_EQ(GameUtil::GetLocalStorageItem<std::string>("TalentEntity"), "");

    // The id 7 is not kept: the first row gets 0, which is also its key in the saved text.
    talents.AddData({.id = 7, .talentId = 5, .lv = 1, .playerId = "p"});
    EXPECT_EQ(GameUtil::GetLocalStorageItem<std::string>("TalentEntity"),
              R"({"0":{"id":0,"talentId":5,"exp":0,"lv":1,"playerId":"p","createTime":0}})");
}

}  // namespace
