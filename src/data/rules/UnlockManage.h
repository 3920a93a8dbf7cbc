#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/db/DataBase.h"

// The named lists of ids that the player has unlocked (see UnlockFuncName). They only grow.
class UnlockManage {
public:
    UnlockManage();

    // Loads the lists and, on a first login, unlocks what is open from the start.
    void Init(const std::string& playerId);
    void FirstLoginUnlock(const std::string& playerId);
    // Reads the lists again as the save holds them, after a write was taken back.
    void ReadSaved(const std::string& playerId);

    // False when the id was unlocked already.
    bool AddUnlock(int id, const std::string& playerId, const std::string& funcName);
    bool IsUnlocked(int id, const std::string& funcName);
    // In the order of unlocking. The list is the live one, and stays valid for the whole run.
    const std::vector<int>& GetUnlockIdsByFuncName(const std::string& funcName) {
        return unlockArr[funcName];
    }

    // The saved form of a list: "3-1-7".
    static std::string Merge(const std::vector<int>& list);

private:
    void SaveList(const std::string& playerId, const std::string& funcName, const std::string& data);

    DataBase<UnlockEntity>& unlockDb;
    std::map<std::string, std::vector<int>> unlockArr;
    // Lists whose saved rows make no sense. They grow in memory only, so that the rows stay as they are.
    std::set<std::string> unreadable;
};
