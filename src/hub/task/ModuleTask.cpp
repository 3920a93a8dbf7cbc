/*
 * Builds the task and reward lists by setting the config rows against the current player's record
 * of the day, and passes claims to ServerHelp. Nothing is cached, and the claims return no result,
 * so a screen has to ask for the lists again to see what a claim changed.
 */
#include "hub/task/ModuleTask.h"

#include <algorithm>

#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TaskManage.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

const DailyTaskInfo& Today() { return ServerHelp::GetTaskManage().InitData(ServerHelp::CurrentPlayerId()); }

}  // namespace

std::vector<TaskItem> ModuleTask::GetTaskList() const {
    const DailyTaskInfo& today = Today();
    std::vector<TaskItem> tasks;
    for (const auto& cfg : Config::GetDataInfo<CfgDailyTask>()) {
        TaskItem task{&cfg, TaskStat::unfinish, today.CountOf(cfg.TaskType)};
        if (today.HasDone(cfg)) task.stat = today.HasTaken(cfg.ID) ? TaskStat::got : TaskStat::finish;
        tasks.push_back(task);
    }
    // Sorts by the order of the enum's values: ready to claim, unfinished, taken. Rows in the
    // states got, finish, unfinish, finish come out as 2, 4, 3, 1, since a stable sort keeps equal
    // ones in table order.
    std::ranges::stable_sort(tasks, {}, &TaskItem::stat);
    return tasks;
}

std::vector<TaskRewardItem> ModuleTask::GetRewardList() const {
    const DailyTaskInfo& today = Today();
    std::vector<TaskRewardItem> rewards;
    for (const auto& cfg : Config::GetDataInfo<CfgActiveReward>()) {
        TaskRewardItem reward{&cfg, TaskRewardStat::unfinish};
        // Reaching the mark exactly is enough: 60 points open a reward set at 60, but not one at
        // 80.
        if (today.ActiveRecord >= cfg.ActivePoint) {
            reward.stat = today.HasClaimed(cfg.ID) ? TaskRewardStat::got : TaskRewardStat::finish;
        }
        rewards.push_back(reward);
    }
    return rewards;
}

int ModuleTask::GetActivePoint() const { return Today().ActiveRecord; }

bool ModuleTask::BeExistRewardAllActivePoint() const {
    // The rewards are looked at only when no task is ready to claim.
    return std::ranges::count(GetTaskList(), TaskStat::finish, &TaskItem::stat) > 0 ||
           std::ranges::count(GetRewardList(), TaskRewardStat::finish, &TaskRewardItem::stat) > 0;
}

void ModuleTask::ReceiveActivePoint(int id) { ServerHelp::GetActiveVal(ServerHelp::CurrentPlayerId(), id); }

void ModuleTask::GetReward(int id) { ServerHelp::GetTaskReward(ServerHelp::CurrentPlayerId(), id); }

void ModuleTask::GetAllReward() { ServerHelp::GetAllTaskReward(ServerHelp::CurrentPlayerId()); }

const CfgTaskTypeItem* ModuleTask::GetTaskTypeCfgById(int id) const {
    return Config::Expect<CfgTaskType>(id);
}
