/*
 * Keeps a map of the player's steps, by step id, in line with the rows of the save. Init fills it
 * and registers Unlock as a listener; RestoreFinished then mends it against the player row, and
 * Unlock adds the steps whose conditions have come to hold. Finishing a step also tells the
 * condition manager and raises the mark in the player row. A change goes to the store first and
 * into the map after, so a write that throws leaves the map as it was.
 */
#include "data/rules/MainLineManage.h"

#include "data/config/Tables.h"
#include "data/db/DataManage.h"
#include "data/db/SaveTransaction.h"
#include "data/rules/ConditoinManage.h"
#include "data/rules/PlayerManage.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

MainLineManage::MainLineManage() : mainlineDb(DataManage::Instance().GetMainlineData()) {}

void MainLineManage::Init(const std::string& playerId) {
    ReadSaved(playerId);
    // Each call adds one more listener, so the login clears the chain before it comes here.
    ServerHelp::GetConditoinManage().Register([this](const std::string& id) { Unlock(id); });
}

void MainLineManage::ReadSaved(const std::string& playerId) {
    dicEntity.clear();
    for (const MainlineEntity& row : mainlineDb.RowsOf(playerId)) dicEntity.emplace(row.mainlineId, row);
}

void MainLineManage::RestoreFinished(const std::string& playerId, int highestFinished) {
    int restored = 0;
    for (const auto& step : Kestrel::Config::GetDataInfo<StaticConfig::CfgMainlineType>()) {
        // With highestFinished 3, step 1 finished, step 2 unfinished and step 3 missing, step 2 is
        // updated, step 3 is added and `restored` ends at 2.
        if (step.ID > highestFinished || IsFinished(step.ID)) continue;
        MainlineEntity row{.mainlineId = step.ID, .playerId = playerId, .unlocked = 1, .finished = 1};
        if (const auto saved = dicEntity.find(step.ID); saved != dicEntity.end()) {
            row = saved->second;
            row.finished = 1;
            mainlineDb.UpdateItem(row);
        } else {
            mainlineDb.AddData(row);
        }
        dicEntity[step.ID] = row;
        ++restored;
    }
    if (restored > 0) {
        engine::Log::Error(
            "{}/{}: MainlineEntity had lost {} finished step(s) of the player {}; they are told again from "
            "PlayerEntity.mainline = {}",
            engine::Paths::Data(), kSaveFileName, restored, playerId, highestFinished);
    }
}

void MainLineManage::Unlock(const std::string& playerId) {
    for (const auto& step : Kestrel::Config::GetDataInfo<StaticConfig::CfgMainlineType>()) {
        if (!dicEntity.contains(step.ID) && ServerHelp::CheckConditionFulfil(step.Condition)) {
            AddUnlockMainline(step, playerId);
        }
    }
}

void MainLineManage::AddUnlockMainline(const StaticConfig::CfgMainlineTypeItem& row,
                                       const std::string& playerId) {
    std::optional<MainlineEntity> entity = mainlineDb.GetDataById(row.ID, playerId);
    // A row that the store already has is taken over as it is, its finished mark included, and not
    // added twice.
    if (!entity) {
        entity = {.mainlineId = row.ID, .playerId = playerId, .unlocked = 1};
        mainlineDb.AddData(*entity);
    }
    dicEntity[row.ID] = *entity;
}

void MainLineManage::UpdateCompleteMainline(int mainlineId, const std::string& playerId) {
    if (!dicEntity.contains(mainlineId) || IsFinished(mainlineId)) return;
    MainlineEntity row = dicEntity.at(mainlineId);
    row.finished = 1;
    mainlineDb.UpdateItem(row);
    dicEntity[mainlineId] = row;

    // The map holds the finished row by now, so a condition that is checked during this call finds
    // the step done.
    ServerHelp::GetConditoinManage().UpdateValue(mainlineId, ConditionType::Mainline, playerId);
    ServerHelp::GetPlayerManage().ChangeMainlineId(mainlineId);
}

bool MainLineManage::IsFinished(int mainlineId) const {
    const auto entry = dicEntity.find(mainlineId);
    return entry != dicEntity.end() && entry->second.finished == 1;
}

std::vector<int> MainLineManage::GetCompleteIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : dicEntity) {
        if (row.finished == 1) ids.push_back(id);
    }
    return ids;
}
