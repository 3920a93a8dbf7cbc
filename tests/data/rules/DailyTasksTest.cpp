/*
 * Plays the day's tasks through from login to claimed rewards and compares the saved record as
 * text. A login counts towards the login tasks, claiming a finished task adds its points, and the
 * points open the rewards; restarts and a skipped day then show when the record is kept, begun
 * anew or replaced.
 */
#include "data/defs/EventDef.h"
#include "data/rules/TaskManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/data/TestPlayer.h"

using testing::ElementsAre;

namespace {

constexpr int kNote = 7001;
constexpr int kDay = 24 * 3600;

// Tasks 1 and 2 share a type and differ in the count they need, one login or two. The rewards give
// 1, 2 and 4 notes, so the total held tells which were paid.
struct DailyTasks : testing::Test {
    TestPlayer player{
        {
            {"CfgDailyTask", R"({"DataInfo": [{"ID": 1, "TaskType": 1, "TaskData": 1, "ActivePoint": 20},
            {"ID": 2, "TaskType": 1, "TaskData": 2, "ActivePoint": 40}, {"ID": 3, "TaskType": 2, "ActivePoint": 99}]})"},
            {"CfgActiveReward", R"({"DataInfo": [{"ID": 1, "ActivePoint": 20, "Reward": "7001,1,|"},
            {"ID": 2, "ActivePoint": 40, "Reward": "7001,2,|"}, {"ID": 3, "ActivePoint": 60, "Reward": "7001,4,|"}]})"},
        },
        {.virtualClockMs = engine::Clock::FromLocal({2024, 5, 7, 9})}};

    static std::string Saved() { return GameUtil::GetUserLocalStorageItem<std::string>("dailydata"); }
};

TEST_F(DailyTasks, PointsAndRewardsArePaidOnceWhenReached) {
    // One login has been made, so task 1 alone is done: its 20 points count once despite the
    // second claim, and they open reward 1 but not reward 2, which needs 40.
    for (int id : {1, 1, 2, 3}) ServerHelp::GetActiveVal(player.id, id);
    for (int id : {1, 1, 2}) ServerHelp::GetTaskReward(player.id, id);

    EXPECT_EQ(
        Saved(),
        R"({"RefreshTime":"2024-5-7","records":{"1":1},"receive":[1],"ActiveRecord":20,"rewards":[1]})");
    EXPECT_EQ(player.Amount(kNote), 1);
    ASSERT_EQ(player.rewards.size(), 1u);
    EXPECT_EQ(player.rewards[0].kind, RewardType::other);
}

TEST_F(DailyTasks, ClaimingAllTakesThePointsFirst) {
    // A second login finishes task 2. The 20 + 40 points then reach all three rewards within a
    // single call.
    player.Restart(60);
    ServerHelp::GetAllTaskReward(player.id);

    EventLog events{EventDef::TaskListUpate, EventDef::TaskRewardListUpdate, EventDef::UpdateUserInfo};
    // Nothing is left to claim, so the lists are announced but UpdateUserInfo is not.
    ServerHelp::GetAllTaskReward(player.id);
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::TaskListUpate, EventDef::TaskRewardListUpdate));

    ASSERT_EQ(player.rewards.size(), 1u);
    EXPECT_THAT(player.rewards[0].goods,
                ElementsAre(GoodsInfo{kNote, 1}, GoodsInfo{kNote, 2}, GoodsInfo{kNote, 4}));
    EXPECT_EQ(player.Amount(kNote), 7);
}

TEST_F(DailyTasks, TheDayLastsUntilTheNextRun) {
    ServerHelp::GetAllTaskReward(player.id);
    engine::Clock::Skip(kDay);
    // The running game keeps the old day, so this login makes its count 2. The restart below finds
    // another date and begins a record with its own login as the first.
    player.Login();
    EXPECT_EQ(player.TaskCount(TaskType::login), 2);

    player.Restart();
    EXPECT_EQ(Saved(),
              R"({"RefreshTime":"2024-5-8","records":{"1":1},"receive":[],"ActiveRecord":0,"rewards":[]})");
}

// Kept in memory only, an unreadable record would give the day's points and rewards again at every start.
TEST_F(DailyTasks, AnUnreadableRecordIsReplacedAtItsFirstWriteSoItPaysTheDayOnceMoreAtMost) {
    ServerHelp::GetActiveVal(player.id, 1);
    ServerHelp::GetTaskReward(player.id, 1);
    GameUtil::SetUserLocalStorageItem("dailydata", "{broken");
    engine::Log::Capture log;
    // The first start cannot read the record and saves a new one, so task and reward pay a second
    // time. The other two read that one and pay nothing, while its login count reaches 3.
    for (int start = 0; start < 3; ++start) {
        player.Restart();
        ServerHelp::GetActiveVal(player.id, 1);
        ServerHelp::GetTaskReward(player.id, 1);
    }
    EXPECT_EQ(log.Count(engine::Log::Level::Error, player.id + "dailydata"), 1);
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, "replaced at its next write"));
    EXPECT_EQ(player.Amount(kNote), 2);
    EXPECT_EQ(
        Saved(),
        R"({"RefreshTime":"2024-5-7","records":{"1":3},"receive":[1],"ActiveRecord":20,"rewards":[1]})");
}

}  // namespace
