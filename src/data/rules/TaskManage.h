#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/defs/GoodsInfo.h"
#include "engine/core/Fields.h"

namespace StaticConfig {
struct CfgActiveRewardItem;
struct CfgDailyTaskItem;
}  // namespace StaticConfig

// One day of daily tasks.
struct DailyTaskInfo {
    std::string RefreshTime;                     // the day, as "2024-5-7"
    tsl::ordered_map<std::string, int> records;  // how often each TaskType was done
    std::vector<int> receive;                    // tasks whose points were taken
    int ActiveRecord = 0;                        // points gathered; claiming a reward spends none
    std::vector<int> rewards;                    // rewards claimed

    int CountOf(int taskType) const;
    bool HasDone(const StaticConfig::CfgDailyTaskItem& task) const;
    bool HasTaken(int taskId) const;
    bool HasClaimed(int rewardId) const;

    ENGINE_FIELDS(RefreshTime, records, receive, ActiveRecord, rewards)
};

// Counts the player's actions towards the daily tasks, and pays their points and rewards. The day is the game
// clock's, settled once in a run when the clock is first set: a run that passes midnight goes on with the day
// it began in.
class TaskManage {
public:
    // Loads the record, once in a run, and gives it.
    const DailyTaskInfo& InitData(const std::string& playerId) { return Today(playerId); }
    // The game clock's day, as "2024-5-7".
    static std::string GetCurrentTime();

    // Counts one action of the TaskType `id`.
    void RecordTask(const std::string& playerId, int id);
    // Takes the points of a finished task, once.
    void GetActiveVal(const std::string& playerId, int id);
    void GetAllActiveVal(const std::string& playerId);
    // Claim what has been reached and not yet claimed, and give what it held.
    std::vector<GoodsInfo> GetReward(const std::string& playerId, int rewardId);
    std::vector<GoodsInfo> GetAllReward(const std::string& playerId);
    // Reads the day's record again as the local store holds it, after a write was taken back. The day stays.
    void ReadSaved(const std::string& playerId);

private:
    using ActiveReward = StaticConfig::CfgActiveRewardItem;

    DailyTaskInfo& Today(const std::string& playerId);
    void RecordData(const std::string& playerId);
    std::vector<GoodsInfo> Claim(const std::string& playerId, std::span<const ActiveReward> wanted);
    static std::vector<GoodsInfo> DoReward(DailyTaskInfo& today, const ActiveReward& cfg);

    std::optional<DailyTaskInfo> dailyTaskInfo;
    bool isDaySettled = false;
};
