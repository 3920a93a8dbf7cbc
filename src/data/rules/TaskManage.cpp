/*
 * Keeps one day's record of daily tasks in memory and writes it to the local store whenever an
 * action is counted or points or rewards are taken. Today loads the record on first use and
 * empties it if the clock, once set, shows another day; the counting and claiming methods reach
 * the record through it. Counted actions finish tasks, finished tasks give points, and the points
 * reached open rewards, which go into the player's items.
 */
#include "data/rules/TaskManage.h"

#include <algorithm>

#include "data/config/Tables.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/TableCells.h"
#include "data/rules/TimeManage.h"
#include "data/util/StoredJson.h"

using namespace Kestrel;
using namespace StaticConfig;

namespace {

constexpr const char* kRecordKey = "dailydata";

}  // namespace

int DailyTaskInfo::CountOf(int taskType) const {
    const auto record = records.find(std::to_string(taskType));
    // A type that was never counted has no entry, and the lookup adds none.
    return record == records.end() ? 0 : record->second;
}

// Even a task that asks for nothing must have been done once.
bool DailyTaskInfo::HasDone(const CfgDailyTaskItem& task) const {
    return CountOf(task.TaskType) >= std::max(task.TaskData, 1);
}

bool DailyTaskInfo::HasTaken(int taskId) const { return std::ranges::count(receive, taskId) > 0; }
bool DailyTaskInfo::HasClaimed(int rewardId) const { return std::ranges::count(rewards, rewardId) > 0; }

// The player id matters only on the call that loads the record; later calls return the one in
// memory.
DailyTaskInfo& TaskManage::Today(const std::string& playerId) {
    if (!dailyTaskInfo) {
        const std::string key = playerId + kRecordKey;
        GameUtil::ReplaceIfUnreadable(key);
        dailyTaskInfo = StoredJson::Load<DailyTaskInfo>(key);
    }
    // Before the time service has answered, the day is the device's, which may not be the game's.
    if (!isDaySettled && TimeManage::Instance()->IsSet()) {
        isDaySettled = true;
        // A record of 2024-5-6 met on 2024-5-7 gives way to an empty one. That is not saved here,
        // but with the next RecordData.
        if (dailyTaskInfo->RefreshTime != GetCurrentTime()) dailyTaskInfo = {.RefreshTime = GetCurrentTime()};
    }
    return *dailyTaskInfo;
}

// In place: screens hold the record. A day that is settled stays.
void TaskManage::ReadSaved(const std::string& playerId) {
    if (!dailyTaskInfo) return;
    DailyTaskInfo saved = StoredJson::Load<DailyTaskInfo>(playerId + kRecordKey);
    // The store can still hold an earlier day, as settling a new day writes nothing; its counts
    // must not come back.
    if (isDaySettled && saved.RefreshTime != dailyTaskInfo->RefreshTime)
        saved = {.RefreshTime = dailyTaskInfo->RefreshTime};
    *dailyTaskInfo = std::move(saved);
}

std::string TaskManage::GetCurrentTime() {
    const engine::DateTime now = TimeManage::Instance()->GetServerTime();
    // Without padding, so these texts are good for equality only: "2024-10-1" sorts before
    // "2024-5-7".
    return fmt::format("{}-{}-{}", now.year, now.month, now.day);
}

void TaskManage::RecordData(const std::string& playerId) {
    StoredJson::Save(playerId + kRecordKey, Today(playerId));
}

void TaskManage::RecordTask(const std::string& playerId, int id) {
    // Tasks of the same TaskType share this count, so one action can advance several of them.
    ++Today(playerId).records[std::to_string(id)];
    RecordData(playerId);
}

void TaskManage::GetActiveVal(const std::string& playerId, int id) {
    DailyTaskInfo& today = Today(playerId);
    const auto* task = Config::Expect<CfgDailyTask>(id);
    // The check for taken points lets GetAllActiveVal pass in the whole table again and again
    // without paying twice.
    if (!task || today.HasTaken(id) || !today.HasDone(*task)) return;
    today.receive.push_back(id);
    today.ActiveRecord += task->ActivePoint;
    RecordData(playerId);
}

void TaskManage::GetAllActiveVal(const std::string& playerId) {
    for (const auto& task : Config::GetDataInfo<CfgDailyTask>()) GetActiveVal(playerId, task.ID);
}

std::vector<GoodsInfo> TaskManage::GetReward(const std::string& playerId, int rewardId) {
    const ActiveReward* reward = Config::Expect<CfgActiveReward>(rewardId);
    // A span over the one row, or an empty span for an unknown id, which claims nothing.
    return Claim(playerId, {reward, reward ? 1u : 0u});
}

std::vector<GoodsInfo> TaskManage::GetAllReward(const std::string& playerId) {
    return Claim(playerId, Config::GetDataInfo<CfgActiveReward>());
}

std::vector<GoodsInfo> TaskManage::Claim(const std::string& playerId, std::span<const ActiveReward> wanted) {
    std::vector<GoodsInfo> given;
    for (const ActiveReward& reward : wanted) {
        std::ranges::copy(DoReward(Today(playerId), reward), std::back_inserter(given));
    }
    ServerHelp::GetItemsManager().AddRewards(given, playerId);
    RecordData(playerId);
    return given;
}

std::vector<GoodsInfo> TaskManage::DoReward(DailyTaskInfo& today, const ActiveReward& cfg) {
    // Points are compared, not spent: with 60 gathered, rewards at 20 and at 60 can both be
    // claimed.
    if (today.HasClaimed(cfg.ID) || today.ActiveRecord < cfg.ActivePoint) return {};
    const auto goods = TableCells::Rewards(cfg.Reward, {"CfgActiveReward", cfg.ID});
    // Leaving before the id is noted keeps a reward without readable goods claimable.
    if (!goods) return {};
    today.rewards.push_back(cfg.ID);
    return *goods;
}
