/*
 * Follows a player through main-line steps, creations and story choices, with the conditions that
 * open them and the rewards that they pay. Finishing a step feeds the condition rules, which in
 * turn unlock steps and places; rewards end up as items and talent experience. Refused calls are
 * checked for having spent and recorded nothing, and restarts show what reached the save.
 */
#include "data/defs/EventDef.h"
#include "data/rules/ConditoinManage.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/StoryManage.h"
#include "engine/core/Log.h"
#include "support/data/SaveFile.h"
#include "support/data/TestPlayer.h"

using engine::Log::Level;
using testing::ElementsAre;

namespace {

constexpr int kNote = 7001, kBook = 7002;

struct Progress : testing::Test {
    // Step 1 opens steps 2 and 3 and place 7, while step 4 waits for the weight to fall. Item 404
    // in step 3 does not exist and makes its reward faulty.
    TestPlayer player{{
        {"CfgMainlineType", R"({"DataInfo": [
            {"ID": 1, "Type": 1, "FirstReward": "7001,2,|"},
            {"ID": 2, "Type": 2, "Condition": "1,1,|", "EnergyCost": 10, "FirstReward": "7001,1,|", "Reward": "7002,3,|"},
            {"ID": 3, "Type": 1, "Condition": "1,1,|", "FirstReward": "7001,1,|", "Reward": "404,1,|"},
            {"ID": 4, "Type": 1, "Condition": "3,199,|"}]})"},
        {"CfgMapScene", R"({"DataInfo": [{"ID": 1}, {"ID": 7, "Condition": "1,1,|"}]})"},
        {"CfgCreateGame", R"({"DataInfo": [{"ID": 1, "Reward": 7002}, {"ID": 2, "Reward": 0}]})"},
    }};
};

TEST_F(Progress, ConditionsHoldOnlyWhenEveryPairDoes) {
    // Finishing step 1 also gives the two notes that let "4,7001,|" hold below.
    ServerHelp::CompleteMainline(1, player.id);
    player.RaiseTalent(TalentId::Tineng, 3);
    // Most numbers are a floor: 7,3 holds and 7,4 fails. Type 3 runs the other way, as a weight of
    // 200 meets 200 but not 199. The pairs are joined by "and", so "7,3,|8,2,|" fails on its
    // second pair.
    for (const char* holds : {"", "1,1,|", "2,1,|", "3,200,|", "4,7001,|", "5,1,|7,3,|"}) {
        EXPECT_TRUE(ServerHelp::CheckConditionFulfil(holds)) << holds;
    }
    for (const char* fails :
         {"1,2,|", "2,2,|", "3,199,|", "4,7002,|", "5,2,|", "6,2,|", "7,4,|", "7,3,|8,2,|", "9,1,|"}) {
        EXPECT_FALSE(ServerHelp::CheckConditionFulfil(fails)) << fails;
    }
    engine::Log::Capture log;
    EXPECT_FALSE(ServerHelp::CheckConditionFulfil("1,|"));
    EXPECT_TRUE(log.Has(Level::Error, "\"1,|\""));
}

TEST_F(Progress, FinishingAStepUnlocksWhatFollows) {
    EventLog events{EventDef::WorldUpdate, EventDef::MainlineUnlock, EventDef::UpdateUserInfo};
    ServerHelp::CompleteMainline(1, player.id);
    // Steps 2 and 3 open together, yet MainlineUnlock is raised once.
    EXPECT_THAT(events.Take(),
                ElementsAre(EventDef::WorldUpdate, EventDef::MainlineUnlock, EventDef::UpdateUserInfo));

    player.RaiseTalent(TalentId::Jianzhi, 2);
    EXPECT_FALSE(ServerHelp::GetMainlineData().contains(4));
    // The raised talent alone opens nothing; step 4 appears when the conditions are told that the
    // weight has changed.
    ServerHelp::GetConditoinManage().UpdateValue(0, ConditionType::Weight, player.id);
    EXPECT_TRUE(ServerHelp::GetMainlineData().contains(4));

    player.Restart();
    EXPECT_EQ(ServerHelp::GetMainlineData().size(), 4u);
    EXPECT_THAT(ServerHelp::GetMainLineManage().GetCompleteIds(), ElementsAre(1));
    EXPECT_THAT(ServerHelp::GetPlayerManage().GetPlaceUnlockIds(), ElementsAre(1, 7));
}

TEST_F(Progress, AReplayGivesOnlyTheRewardOfEveryClear) {
    // Four clears give three rewards: the second clear of step 1 has nothing left to pay and shows
    // none. Notes come to 2 + 1 and books to 3 + 3. Mainline stays at 2, as it keeps the highest
    // step and not the last one.
    for (int step : {1, 2, 2, 1}) ServerHelp::CompleteMainline(step, player.id);

    ASSERT_EQ(player.rewards.size(), 3u);
    EXPECT_EQ(player.rewards[0].kind, RewardType::other);
    EXPECT_EQ(player.rewards[1].kind, RewardType::battle);
    EXPECT_THAT(player.rewards[1].goods, ElementsAre(GoodsInfo{kNote, 1}, GoodsInfo{kBook, 3}));
    EXPECT_THAT(player.rewards[2].goods, ElementsAre(GoodsInfo{kBook, 3}));
    EXPECT_EQ(player.Amount(kNote), 3);
    EXPECT_EQ(player.Amount(kBook), 6);
    EXPECT_EQ(player.Info().Mainline, 2);
}

TEST_F(Progress, AStepWithAFaultyRewardIsNamedAndGivesNothing) {
    ServerHelp::CompleteMainline(1, player.id);
    engine::Log::Capture log;
    // The first reward of step 3 is good and only its Reward is faulty. Both must be read before
    // either is paid, or the notes would rise from 2 to 3.
    ServerHelp::CompleteMainline(3, player.id);
    EXPECT_TRUE(log.Has(Level::Error, "CfgMainlineType row 3: there is no item 404"));
    EXPECT_EQ(player.Amount(kNote), 2);
    EXPECT_EQ(player.Info().Mainline, 1);
}

TEST_F(Progress, ABattleTakesItsEnergy) {
    player.SetAmount(ItemId::Energy, 19);
    engine::Log::Capture log;
    EXPECT_FALSE(ServerHelp::CostEnemyEnterBattle(99, player.id));
    EXPECT_TRUE(log.Has(Level::Error, "CfgMainlineType 没找到99"));
    // The first entry takes 10 of the 19 energy; the 9 left do not cover a second, which must
    // count no battle.
    EXPECT_TRUE(ServerHelp::CostEnemyEnterBattle(2, player.id));
    EXPECT_FALSE(ServerHelp::CostEnemyEnterBattle(2, player.id));
    EXPECT_EQ(player.Info().Energy, 9);
    EXPECT_EQ(player.TaskCount(TaskType::battle), 1);
}

TEST_F(Progress, ACreationSpendsItsPartsUntilTheLevelsRunOut) {
    player.SetAmount(kNote, 5);
    // Level 1 takes one note for each mention, two here, and is not stopped by part 7003, which
    // the test never hands out. Level 2 takes one more and has no reward. The third call finds no
    // level and spends nothing, so 5 notes end as 2.
    ServerHelp::CompleteCreation({kNote, 7003, kNote}, player.id);
    ServerHelp::CompleteCreation({kNote}, player.id);
    ServerHelp::CompleteCreation({kNote}, player.id);

    player.Restart();
    EXPECT_EQ(ServerHelp::GetCurPass(player.id), 3);
    EXPECT_EQ(player.Amount(kNote), 2);
    EXPECT_EQ(player.Amount(kBook), 1);
}

TEST_F(Progress, AChoiceIsRewardedOnce) {
    const std::vector<OptionParam> result = {{1, 0, kNote, 2}, {1, 1, TalentId::Wenbi, 3}, {1, 9, 1, 1}};
    // The faulty second entry must hold back the good first one and leave the choice unrecorded,
    // or the same choice could not succeed on the next line.
    EXPECT_FALSE(ServerHelp::RecordStoryOption(player.id, "b", 1, {{{1, 0, kNote, 2}, {1, 0, 404, 1}}}));
    EXPECT_TRUE(ServerHelp::RecordStoryOption(player.id, "b", 1, result));
    // The quote in the name would break an SQL statement that pasted it in as it is.
    EXPECT_TRUE(ServerHelp::RecordStoryOption(player.id, "a'", 0));
    player.Restart();
    EXPECT_FALSE(ServerHelp::RecordStoryOption(player.id, "b", 1, result));
    EXPECT_TRUE(ServerHelp::RecordStoryOption(player.id, "b", 0));

    // Names and options keep the order in which they were recorded, "b" before "a'" and 1 before
    // 0.
    EXPECT_EQ(ServerHelp::GetStoryOption(player.id).record, R"({"b":[1,0],"a'":[0]})");
    EXPECT_EQ(player.Amount(kNote), 2);
    EXPECT_EQ(player.Talent(TalentId::Wenbi).exp, 3);
}

TEST_F(Progress, AKeyIsSpentOnlyOnAChoiceThatItOpens) {
    EventLog events{EventDef::StoryOptionUnlock};
    ServerHelp::UnlockByCostItem(player.id, "a", 1);
    EXPECT_THAT(events.Take(), ElementsAre());

    player.SetAmount(ItemId::Storykey, 2);
    ServerHelp::UnlockByCostItem(player.id, "a", 1);
    // The choice is already open, so this must cost no key and raise no event: one of the two keys
    // is left.
    ServerHelp::UnlockByCostItem(player.id, "a", 1);
    EXPECT_EQ(events.Take().size(), 1u);
    EXPECT_EQ(player.Amount(ItemId::Storykey), 1);
    EXPECT_THAT(ServerHelp::GetStoryManage().GetRecorded(player.id, "a"), ElementsAre(1));
}

TEST_F(Progress, UnreadableChoicesAreNamedAndLeftAlone) {
    // Makes sure that there is a row for the UPDATE to damage.
    ServerHelp::GetStoryOption(player.id);
    ChangeSave("UPDATE StoryOptionEntity SET record = '{\"a\":'");
    player.Restart();
    player.SetAmount(ItemId::Storykey, 1);

    engine::Log::Capture log;
    ServerHelp::UnlockByCostItem(player.id, "a", 1);
    EXPECT_TRUE(log.Has(Level::Error, "StoryOptionEntity"));
    EXPECT_EQ(player.Amount(ItemId::Storykey), 1);
    EXPECT_THAT(QuerySave("SELECT record FROM StoryOptionEntity"), ElementsAre("{\"a\":"));
}

}  // namespace
