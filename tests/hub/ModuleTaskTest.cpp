/*
 * Follows daily tasks from recorded exercise to points and on to the rewards that the points
 * unlock, checking states and list order on the way.
 */
#include "hub/task/ModuleTask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/rules/TaskManage.h"
#include "support/data/TestPlayer.h"

using testing::ElementsAre, testing::Field, testing::FieldsAre, testing::_;

namespace {

// Compares the row only by its ID, but state and count exactly.
auto IsTask(int id, TaskStat stat, int count) {
    return FieldsAre(Field(&StaticConfig::CfgDailyTaskItem::ID, id), stat, count);
}

TEST(ModuleTask, ListsWhatCanBeTakenFirstAndWhatWasTakenLast) {
    TestPlayer player(TestPlayer::Tables{
        {"CfgDailyTask", R"({"DataInfo": [
                            {"ID": 1, "TaskType": 2, "TaskData": 1, "ActivePoint": 20},
                            {"ID": 2, "TaskType": 2, "TaskData": 5, "ActivePoint": 20},
                            {"ID": 3, "TaskType": 4, "TaskData": 0, "ActivePoint": 20},
                            {"ID": 4, "TaskType": 2, "TaskData": 2, "ActivePoint": 10}]})"},
        {"CfgActiveReward", R"({"DataInfo": [{"ID": 1, "ActivePoint": 30, "Reward": "1001,5,|"},
                                                            {"ID": 2, "ActivePoint": 31, "Reward": "1001,5,|"}]})"}});
    ModuleTask tasks;
    EXPECT_FALSE(tasks.BeExistRewardAllActivePoint());
    // Two exercises finish task 1, which needs one, and task 4, which needs two; task 2 needs
    // five.
    for (int i = 0; i < 2; ++i) ServerHelp::GetTaskManage().RecordTask(player.id, TaskType::exercise);
    EXPECT_TRUE(tasks.BeExistRewardAllActivePoint());

    tasks.ReceiveActivePoint(1);
    // The count of task 1 stays 2 although its target is 1, so counts are not capped. Task 3 has a
    // target of 0 and still does not count as finished.
    EXPECT_THAT(tasks.GetTaskList(),
                ElementsAre(IsTask(4, TaskStat::finish, 2), IsTask(2, TaskStat::unfinish, 2),
                            IsTask(3, TaskStat::unfinish, 0), IsTask(1, TaskStat::got, 2)));

    // The points are now 20 + 10 = 30, which meets the first reward exactly and misses the second
    // by one.
    tasks.ReceiveActivePoint(4);
    EXPECT_THAT(tasks.GetRewardList(),
                ElementsAre(FieldsAre(_, TaskRewardStat::finish), FieldsAre(_, TaskRewardStat::unfinish)));
    // Both finished tasks are taken by now, so only the reward can make this true.
    EXPECT_TRUE(tasks.BeExistRewardAllActivePoint());

    tasks.GetReward(1);
    EXPECT_EQ(tasks.GetRewardList()[0].stat, TaskRewardStat::got);
    EXPECT_FALSE(tasks.BeExistRewardAllActivePoint());
}

}  // namespace
