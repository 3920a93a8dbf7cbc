/*
 * Holds the player's unlocked ids as lists by name, in memory and as one saved row for each player
 * and name. ReadSaved fills the lists from the rows, and AddUnlock refuses a known id, saves the
 * longer list and then changes the one in memory. Other rules, such as the avatars of
 * WeightManage, add their ids through AddUnlock.
 */
#include "data/rules/UnlockManage.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/db/DataManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

UnlockManage::UnlockManage() : unlockDb(DataManage::Instance().GetUnlockData()) {}

void UnlockManage::SaveList(const std::string& playerId, const std::string& funcName,
                            const std::string& data) {
    if (std::optional<UnlockEntity> row = unlockDb.GetDataById(funcName, playerId)) {
        row->data = data;
        unlockDb.UpdateItem(*row);
    } else {
        unlockDb.AddData(UnlockEntity{.playerId = playerId, .funcName = funcName, .data = data});
    }
}

void UnlockManage::Init(const std::string& playerId) {
    // Must come first: AddUnlock saves the list it finds in memory, so an unread one would replace
    // the row with the new id alone.
    ReadSaved(playerId);
    if (ServerHelp::GetPlayerManage().IsFirstLogin) FirstLoginUnlock(playerId);
}

void UnlockManage::ReadSaved(const std::string& playerId) {
    // Emptied, not erased: others hold references to the lists.
    for (auto& [funcName, ids] : unlockArr) ids.clear();
    unreadable.clear();

    for (const UnlockEntity& row : unlockDb.RowsOf(playerId)) {
        for (const std::string& part : engine::Split(row.data, '-')) {
            // "3-x-7" puts 3 and 7 in memory and marks the list unreadable, with one log entry
            // however many parts are bad. Empty parts are passed over.
            if (const std::optional<int> id = engine::ParseInt(part)) {
                unlockArr[row.funcName].push_back(*id);
            } else if (!part.empty() && unreadable.insert(row.funcName).second) {
                engine::Log::Error("The saved list \"{}\" cannot be read, and is left as it is: {}",
                                   row.funcName, row.data);
            }
        }
        engine::Log::Info("UnlockManage init -------------");
    }
}

void UnlockManage::FirstLoginUnlock(const std::string& playerId) {
    ServerHelp::GetWeightManage().DoWeightExpChange(playerId);
    ServerHelp::GetPlayerManage().PlaceUnlock(playerId);
}

bool UnlockManage::AddUnlock(int id, const std::string& playerId, const std::string& funcName) {
    engine::Log::Info("UnlockManage AddUnlock -------------");
    if (IsUnlocked(id, funcName)) return false;

    // A copy grows, so the live list is unchanged if saving throws.
    std::vector<int> grown = unlockArr[funcName];
    grown.push_back(id);
    if (!unreadable.contains(funcName)) SaveList(playerId, funcName, Merge(grown));
    // Replaces the contents of the same vector object, so references to the list stay valid,
    // though iterators into it do not.
    unlockArr[funcName] = std::move(grown);
    return true;
}

bool UnlockManage::IsUnlocked(int id, const std::string& funcName) {
    return std::ranges::count(unlockArr[funcName], id) > 0;
}

// Ids must not be negative, as the dash separates them: 3 and -5 would give "3--5", which reads
// back as 3 and 5.
std::string UnlockManage::Merge(const std::vector<int>& list) {
    return fmt::format("{}", fmt::join(list, "-"));
}
