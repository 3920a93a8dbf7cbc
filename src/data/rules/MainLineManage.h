#pragma once

#include "data/db/DataBase.h"
#include "data/rules/ServerHelp.h"

namespace StaticConfig {
struct CfgMainlineTypeItem;
}

// The main-line steps that the player has unlocked, and which of them are finished.
class MainLineManage {
public:
    MainLineManage();

    // Loads the steps, and listens for the changes that may unlock more.
    void Init(const std::string& playerId);
    // Reads the steps again as the save holds them, after a write was taken back.
    void ReadSaved(const std::string& playerId);
    // Makes again the rows of the steps up to the highest that the player row says is finished, when they are
    // lost or say otherwise.
    void RestoreFinished(const std::string& playerId, int highestFinished);
    // Unlocks every step whose condition holds.
    void Unlock(const std::string& playerId);
    void AddUnlockMainline(const StaticConfig::CfgMainlineTypeItem& row, const std::string& playerId);
    // Finishes a step, and unlocks what follows. A locked or finished step changes nothing.
    void UpdateCompleteMainline(int mainlineId, const std::string& playerId);

    bool IsFinished(int mainlineId) const;
    std::vector<int> GetCompleteIds() const;
    const MainlineMap& GetMainlineData() const { return dicEntity; }

private:
    MainlineMap dicEntity;
    DataBase<MainlineEntity>& mainlineDb;
};
