#pragma once

#include <vector>

#include "data/config/ItemTables.h"
#include "framework/core/ModuleBase.h"

// In the order in which tasks are listed.
enum class TaskStat { finish, unfinish, got };
enum class TaskRewardStat { unfinish, finish, got };

// A daily task as the list shows it.
struct TaskItem {
    const StaticConfig::CfgDailyTaskItem* cfg = nullptr;
    TaskStat stat = TaskStat::unfinish;
    int num = 0;
};

// An activity reward as the bar shows it.
struct TaskRewardItem {
    const StaticConfig::CfgActiveRewardItem* cfg = nullptr;
    TaskRewardStat stat = TaskRewardStat::unfinish;
};

// Turns the day's task record into what the task screen shows, and passes its claims on.
class ModuleTask : public Kestrel::ModuleBase {
public:
    std::vector<TaskItem> GetTaskList() const;
    std::vector<TaskRewardItem> GetRewardList() const;
    int GetActivePoint() const;
    // Whether any points or any reward wait to be taken.
    bool BeExistRewardAllActivePoint() const;

    void ReceiveActivePoint(int id);
    void GetReward(int id);
    void GetAllReward();

    const StaticConfig::CfgTaskTypeItem* GetTaskTypeCfgById(int id) const;
};
