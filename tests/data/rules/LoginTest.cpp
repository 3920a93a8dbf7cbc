/*
 * Checks what a login writes to an empty save, what it mends in a damaged one and what it refuses
 * to touch. The pattern is to play a little, restart, change the save by SQL or as a raw file, and
 * log in again. A first login that broke off is finished and lost progress is rebuilt from what
 * remains, while a save whose player cannot be found ends in SaveProblem with its rows unchanged.
 * Player ids come from the clock in seconds, so most of the restarts here that could produce a
 * second player also move the time.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "data/db/SaveProblem.h"
#include "data/defs/EventDef.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/storage/SqlConnection.h"
#include "support/data/SaveFile.h"
#include "support/data/ShippedTables.h"
#include "support/data/TestPlayer.h"

using engine::Log::Level;
using testing::ElementsAre;

namespace {

// In CfgGameConfig, rows 101, 102, 103 and 110 hold amounts of start items, and rows 106 to 109
// hold the ids of items given once each. Of the places, 3 has no condition, 1 has one that a new
// player already meets, and 2 waits for main-line step 1.
const TestPlayer::Tables kSmallWorld = {
    {"CfgGameConfig",
     R"({"DataInfo": [{"ID": 101, "Data": 800}, {"ID": 102, "Data": 30}, {"ID": 103, "Data": 100},
        {"ID": 104, "Data": 7}, {"ID": 106, "Data": 2002}, {"ID": 107, "Data": 2003}, {"ID": 108, "Data": 7001},
        {"ID": 109, "Data": 7002}, {"ID": 110, "Data": 150}]})"},
    {"CfgMapScene",
     R"({"DataInfo": [{"ID": 3}, {"ID": 2, "Condition": "1,1,|"}, {"ID": 1, "Condition": "5,1,|"}]})"},
};
// Compared as a whole list, so the order of the rows counts as well as their amounts.
const std::vector<std::string> kStartItems = {"1001|800", "1002|30", "2001|100", "2004|150",
                                              "2002|1",   "2003|1",  "7001|1",   "7002|1"};

TEST(Login, ANewPlayerIsSavedWithEverythingNeededToStart) {
    TestPlayer player(kSmallWorld);

    EXPECT_EQ(player.id, std::to_string(engine::Clock::NowMs() / 1000));
    EXPECT_TRUE(ServerHelp::GetPlayerManage().IsFirstLogin);
    EXPECT_THAT(QuerySave("SELECT * FROM AccountEntity"),
                ElementsAre("tester|1|" + player.id + "|2026-05-07 13:30:00"));
    EXPECT_THAT(QuerySave("SELECT * FROM PlayerEntity"),
                ElementsAre(player.id + "||||0|0|7|0|1|1|0|2026-05-07 13:30:00"));
    EXPECT_EQ(QuerySave("SELECT itemId, amount FROM ItemEntity"), kStartItems);
    EXPECT_THAT(QuerySave("SELECT talentId, lv, exp FROM TalentEntity"),
                ElementsAre("5|1|0", "1|1|0", "8|1|0", "7|1|0", "2|1|0", "3|1|0", "6|1|0", "4|1|0"));
    // Unlocked ids are saved as one text joined by hyphens, in the order of CfgMapScene: 3, then
    // 1, with 2 held back.
    EXPECT_THAT(QuerySave("SELECT funcName, data FROM UnlockEntity"),
                ElementsAre("AvatarImg|1", "Place|3-1"));
    EXPECT_THAT(QuerySave("SELECT mainlineId, unlocked, finished FROM MainlineEntity"),
                ElementsAre("1|NULL|0"));

    EXPECT_EQ(player.Info().Coin, 800);
    // Equal to the millisecond only because the test clock stands still between the login and this
    // check.
    EXPECT_EQ(player.Info().LoginTime.ms, engine::Clock::NowMs());
    EXPECT_EQ(player.TaskCount(TaskType::login), 1);
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<int>(WeightManage::kNewAvatarKey), 0)
        << "the first avatar is no news";
}

TEST(Login, TheCallbackRunsBeforeTheTaskIsCountedAndTheReportIsSent) {
    TestRun run;
    LoadShippedTables();
    std::vector<std::string> order;
    ServerHelp::Hooks().reportOpenId = [&] { order.push_back("report"); };

    ServerHelp::Login(
        "a",
        [&](UserInfo& user) {
            // The stored daily data is added to the word, so the plain "callback" expected below
            // proves that it was still empty, with no login task counted yet.
            order.push_back("callback" + GameUtil::GetLocalStorageItem<std::string>(user.ID + "dailydata"));
        },
        "", 1);
    // An empty callback has to be accepted, and the report is sent on every login, not just the
    // first.
    ServerHelp::Login("a", {}, "", 1);

    EXPECT_THAT(order, ElementsAre("callback", "report", "report"));
}

TEST(Login, ASecondLoginLeavesTheStateOfOne) {
    TestPlayer player(kSmallWorld);
    // Held across the second login on purpose: the list must be refilled where it is, or this
    // reference would show old places or none.
    const std::vector<int>& places = ServerHelp::GetPlayerManage().GetPlaceUnlockIds();
    player.Login();

    EventLog events{EventDef::WorldUpdate};
    ServerHelp::CompleteMainline(1, player.id);
    // One event and one new place for one finished step; a second login that hooked things up
    // twice or added to the lists again would show here.
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::WorldUpdate));
    EXPECT_THAT(places, ElementsAre(3, 1, 2));
    EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM TalentEntity"), ElementsAre("8"));
    EXPECT_TRUE(ServerHelp::GetPlayerManage().IsFirstLogin) << "it is still the run that made the account";
}

TEST(Login, AFirstLoginCutShortIsFinishedByTheNext) {
    // Each entry leaves the account row with its player id but no player row, which is how a first
    // login looks when it broke off. They differ in how much else had been written: nothing, some
    // of the talents, or everything but the player.
    const char* const interruptions[] = {
        "DROP TABLE PlayerEntity; DROP TABLE TalentEntity; DROP TABLE UnlockEntity; DELETE FROM ItemEntity",
        "DELETE FROM PlayerEntity; DELETE FROM TalentEntity WHERE id > 3; DELETE FROM ItemEntity",
        "DELETE FROM PlayerEntity",
    };
    for (const char* undo : interruptions) {
        SCOPED_TRACE(undo);
        TestPlayer player(kSmallWorld);
        ChangeSave(undo);
        // A minute later a new player would get another id. The items are compared in full, so the
        // last entry, whose items were still there, also shows that they are not given twice.
        player.Restart(60);

        EXPECT_EQ(QuerySave("SELECT itemId, amount FROM ItemEntity"), kStartItems);
        EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM TalentEntity"), ElementsAre("8"));
        EXPECT_THAT(ServerHelp::GetPlayerManage().GetPlaceUnlockIds(), ElementsAre(3, 1));
    }
}

TEST(Login, AnAccountWithoutAPlayerIdStartsAsANewPlayerOnlyWhenNoneWasMade) {
    TestPlayer player;
    const std::string oldId = player.id;
    // With the player row and the items gone too, nothing ties the account to a player, so a new
    // id is right. The same NULL beside a surviving player is refused in the next test.
    ChangeSave("DELETE FROM PlayerEntity; DELETE FROM ItemEntity; UPDATE AccountEntity SET playerId = NULL");
    player.Restart(60);

    EXPECT_NE(player.id, oldId);
    EXPECT_THAT(QuerySave("SELECT playerId FROM AccountEntity"), ElementsAre(player.id));
}

// A new player's id is the time of the login, so each of these restarts a minute later: a fresh player would
// have another id, and leave the old one's rows out of reach.
TEST(Login, ASaveWhosePlayerCannotBeReachedIsNamedAndNeverGivenAFreshPlayer) {
    const char* const damages[] = {
        "DROP TABLE AccountEntity",
        "UPDATE PlayerEntity SET id = NULL",
        "UPDATE AccountEntity SET playerId = '42'",
        "UPDATE AccountEntity SET playerId = NULL",
        "DROP TABLE PlayerEntity",
        "DELETE FROM PlayerEntity; DELETE FROM AccountEntity",
        "DELETE FROM TalentEntity WHERE talentId = 3",
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        TestPlayer player(kSmallWorld);
        // The finished step tells this save from a first login cut short: a missing player row,
        // mended above, must be refused here.
        ServerHelp::CompleteMainline(1, player.id);
        player.run.Wait(2);
        player.run.Restart(60);
        ChangeSave(damage);
        // Taken after the damage and before the login, so that the comparison below sees only what
        // the login itself changed.
        const auto items = QuerySave("SELECT * FROM ItemEntity");

        LoadShippedTables();
        EXPECT_THAT([] { ServerHelp::Login("tester", {}, "", 1); },
                    testing::ThrowsMessage<SaveProblem>(testing::HasSubstr("pelzora_db.db")));
        // The count is 0 where the damage removed or blanked the player and 1 where the old row
        // remains. A 2 would mean a fresh player beside the old one.
        EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM PlayerEntity WHERE id IS NOT NULL AND id <> '42'"),
                    testing::AnyOf(ElementsAre("0"), ElementsAre("1")));
        EXPECT_EQ(QuerySave("SELECT * FROM ItemEntity"), items) << "no start items for a fresh player";
        EXPECT_FALSE(ServerHelp::GetPlayerManage().IsLogin);
    }
}

TEST(Login, AnEmptiedSaveBesideAPlayedLocalStoreIsNamed) {
    TestPlayer player(kSmallWorld);
    player.run.Wait(2);
    player.run.Restart(60);
    // SQLite opens a zero-length file as a new, empty database, so the file alone gives no error.
    // Only the local store left by the earlier play tells that there was a player.
    ASSERT_TRUE(engine::WriteFile(SaveFilePath(), ""));

    LoadShippedTables();
    EXPECT_THROW(ServerHelp::Login("tester", {}, "", 1), SaveProblem);
    EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM AccountEntity"), ElementsAre("0"));
    EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM ItemEntity"), ElementsAre("0"));
}

// With a start item that names nothing, none are given; once the content is mended, the next login gives
// them.
TEST(Login, TheStartItemsAreGivenAllOrNoneAndLaterIfNeedBe) {
    TestPlayer::Tables broken = kSmallWorld;
    // Turns the item id in row 109 into one that names nothing. It is the last of the start items
    // in kStartItems, so items given one by one would leave the seven before it in the save.
    broken["CfgGameConfig"].replace(broken["CfgGameConfig"].find("7002"), 4, "9876");
    engine::Log::Capture log;
    TestPlayer player(broken);
    EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM ItemEntity"), ElementsAre("0"));
    EXPECT_TRUE(log.Has(Level::Error, "9876"));

    // Restarted by hand, so that the mended tables are in place before the login. The account
    // keeps the id of the first try although a minute has passed.
    player.run.Restart(60);
    LoadShippedTables(kSmallWorld);
    ServerHelp::Login("tester", {}, "", 1);
    EXPECT_EQ(QuerySave("SELECT itemId, amount FROM ItemEntity"), kStartItems);
    EXPECT_EQ(ServerHelp::GetPlayerManage().accountEntity.playerId, player.id);
}

TEST(Login, AnUnreadableSaveIsNamedAndLeftAlone) {
    TestRun run;
    LoadShippedTables();
    // Has no SQLite header, so it cannot be opened as a database. The bytes are compared
    // afterwards because a login that made a new file in its place would destroy what might still
    // be rescued.
    const std::string garbage(4096, 'x');
    ASSERT_TRUE(engine::WriteFile(SaveFilePath(), garbage));

    try {
        ServerHelp::Login("a", {}, "", 1);
        ADD_FAILURE() << "the login went on";
    } catch (const SaveProblem& problem) {
        EXPECT_EQ(problem.kind, SaveProblem::Kind::Damaged);
        EXPECT_EQ(problem.file, SaveFilePath());
    }
    EXPECT_EQ(engine::ReadFile(SaveFilePath()), garbage);
}

TEST(Login, AnUnreadableUnlockListIsNamedAndLeftAlone) {
    TestPlayer player(kSmallWorld);
    // One bad entry spoils the list. The step finished below unlocks place 2, which would normally
    // be written to this row; the write has to be held back, or the old text would be lost.
    ChangeSave("UPDATE UnlockEntity SET data = '3-x' WHERE funcName = 'Place'");
    engine::Log::Capture log;
    player.Restart();
    ServerHelp::CompleteMainline(1, player.id);

    EXPECT_TRUE(log.Has(Level::Error, "Place"));
    // Place 1, whose condition held all along, is told again at the login; place 2 comes with the main line.
    EXPECT_THAT(ServerHelp::GetPlayerManage().GetPlaceUnlockIds(), ElementsAre(3, 1, 2));
    EXPECT_THAT(QuerySave("SELECT data FROM UnlockEntity WHERE funcName = 'Place'"), ElementsAre("3-x"));
}

// The save says who the player is: an id that was lost finds the save's one account again, and an id that
// the save does not know, beside an account that it does, is no reason to start over.
TEST(Login, TheSaveIsWhoThePlayerIs) {
    TestPlayer player(kSmallWorld);
    ServerHelp::CompleteMainline(1, player.id);
    player.run.Restart(60);
    LoadShippedTables(kSmallWorld);
    const auto everything = [] {
        return std::pair(QuerySave("SELECT * FROM AccountEntity"), QuerySave("SELECT * FROM ItemEntity"));
    };
    const auto before = everything();

    engine::Log::Capture log;
    // One account leaves no doubt, so its name is returned, with one logged error that names it.
    EXPECT_EQ(PlayerManage::AccountForLostId(), "tester");
    EXPECT_EQ(log.Count(Level::Error, "tester"), 1);

    EXPECT_THAT([] { ServerHelp::Login("some other id", {}, "", 1); },
                testing::ThrowsMessage<SaveProblem>(testing::HasSubstr("AccountEntity")));
    EXPECT_FALSE(ServerHelp::GetPlayerManage().IsLogin);
    EXPECT_EQ(everything(), before);

    // With two accounts there is no telling whose save it is, so it throws and does not pick one.
    // With none there is nothing to find, and it returns nullopt.
    ChangeSave("INSERT INTO AccountEntity (account, serverId, playerId) VALUES ('second', 1, '7')");
    EXPECT_THROW(PlayerManage::AccountForLostId(), SaveProblem);
    ChangeSave("DELETE FROM AccountEntity");
    EXPECT_EQ(PlayerManage::AccountForLostId(), std::nullopt);
}

// Lost main-line rows come back finished up to the player's highest, and lost places from their conditions,
// each with one line; a step finished again pays no first reward.
TEST(Login, LostRowsAreToldFromWhatRemains) {
    TestPlayer player;
    for (int step = 1; step <= 3; ++step) ServerHelp::CompleteMainline(step, player.id);
    const auto mainlines = QuerySave("SELECT mainlineId, finished FROM MainlineEntity ORDER BY mainlineId");
    const std::vector<int> places = ServerHelp::GetPlayerManage().GetPlaceUnlockIds();
    const int coins = player.Amount(ItemId::Coin);

    // The first damage removes the rows; the second keeps them under an id that is none of the
    // finished steps, so counting rows would not reveal the loss. The second round starts from the
    // save that the first one mended.
    for (const char* damage : {"DELETE FROM MainlineEntity", "UPDATE MainlineEntity SET mainlineId = 99"}) {
        SCOPED_TRACE(damage);
        ChangeSave(damage);
        ChangeSave("DELETE FROM UnlockEntity WHERE funcName = 'Place'");
        engine::Log::Capture log;
        player.Restart();

        EXPECT_EQ(log.Count(Level::Error, "MainlineEntity had lost 3 finished"), 1);
        EXPECT_EQ(log.Count(Level::Error, "UnlockEntity had lost"), 1);
        EXPECT_EQ(QuerySave("SELECT mainlineId, finished FROM MainlineEntity WHERE mainlineId < 99 "
                            "ORDER BY mainlineId"),
                  mainlines);
        // Compared without order, since places rebuilt from their conditions need not come back in
        // the order in which they were unlocked.
        EXPECT_THAT(ServerHelp::GetPlayerManage().GetPlaceUnlockIds(),
                    testing::UnorderedElementsAreArray(places));
        EXPECT_THAT(QuerySave("SELECT COUNT(*) FROM UnlockEntity WHERE funcName = 'Place'"),
                    ElementsAre("1"));
        // Step 2 was finished before the damage. Had its row come back as unfinished, this would
        // pay the first reward again and change the coins.
        ServerHelp::CompleteMainline(2, player.id);
        EXPECT_EQ(player.Amount(ItemId::Coin), coins) << "a first reward paid twice";

        // Clears the rows with the foreign id, so that the next login sees a whole save. It must
        // then report no loss, which also shows that the rebuilt rows were written and not just
        // held in memory.
        ChangeSave("DELETE FROM MainlineEntity WHERE mainlineId = 99");
        engine::Log::Capture again;
        player.Restart();
        EXPECT_FALSE(again.Has(Level::Error, "had lost")) << "a sound save is told nothing";
    }
}

}  // namespace
