#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/defs/ConditionItem.h"
#include "data/defs/GameDef.h"

// Tests unlock conditions against the current player, and keeps the listeners that look for new unlocks.
// A condition is a list string of pairs of ConditionType and value, all of which must hold: "1,3,|5,2,|".
class ConditoinManage {
public:
    using EventHandler = std::function<void(const std::string& playerId)>;

    // The empty text always holds. A malformed one is logged, and never does.
    bool CheckFulfil(const std::string& data) const;
    bool CheckFulfil(const ConditionItem& item) const;
    bool CheckFulFils(const std::vector<ConditionItem>& conditions) const;
    static std::optional<std::vector<ConditionItem>> StringToArr(const std::string& data);

    bool CheckMainline(int val) const;
    bool CheckUnlockRole(int val) const;
    bool CheckWeight(int val) const;
    bool CheckGoods(int val) const;
    bool CheckTalent(int talentId, int val) const;
    bool CheckJianzhi(int val) const { return CheckTalent(TalentId::Jianzhi, val); }
    bool CheckSuxing(int val) const { return CheckTalent(TalentId::Suxing, val); }
    bool CheckTineng(int val) const { return CheckTalent(TalentId::Tineng, val); }
    bool CheckYili(int val) const { return CheckTalent(TalentId::Yili, val); }

    void Register(EventHandler listener) { eventHandler.push_back(std::move(listener)); }
    // Something has changed: runs every listener, whatever it was.
    void UpdateValue(double value, ConditionType conditionType, const std::string& playerId);
    void Clear() { eventHandler.clear(); }

private:
    std::vector<EventHandler> eventHandler;
};
