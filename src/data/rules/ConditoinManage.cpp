/*
 * Answers whether conditions hold by asking the manager that owns each kind of value, and passes
 * changes on to the registered listeners. Text is first split into pairs, then each pair is tested
 * by its id, and one failure settles the whole list. No result is kept, so each test asks the
 * managers again.
 */
#include "data/rules/ConditoinManage.h"

#include <algorithm>

#include "data/rules/ItemsManager.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/TableCells.h"
#include "data/rules/UnlockManage.h"
#include "data/rules/WeightManage.h"

bool ConditoinManage::CheckFulfil(const std::string& data) const {
    const auto conditions = StringToArr(data);
    return conditions && CheckFulFils(*conditions);
}

bool ConditoinManage::CheckFulFils(const std::vector<ConditionItem>& conditions) const {
    // True for an empty list, so an entry without conditions is open at once.
    return std::ranges::all_of(conditions, [this](const ConditionItem& item) { return CheckFulfil(item); });
}

bool ConditoinManage::CheckFulfil(const ConditionItem& item) const {
    switch (static_cast<ConditionType>(item.id)) {
        case ConditionType::Mainline: return CheckMainline(item.val);
        case ConditionType::UnlockRole: return CheckUnlockRole(item.val);
        case ConditionType::Weight: return CheckWeight(item.val);
        case ConditionType::Goods: return CheckGoods(item.val);
        case ConditionType::Jianzhi: return CheckJianzhi(item.val);
        case ConditionType::Suxing: return CheckSuxing(item.val);
        case ConditionType::Tineng: return CheckTineng(item.val);
        case ConditionType::Yili: return CheckYili(item.val);
    }
    // An id that matches no case ends up here, so an unknown condition fails, and its whole list
    // with it.
    return false;
}

std::optional<std::vector<ConditionItem>> ConditoinManage::StringToArr(const std::string& data) {
    const auto pairs = TableCells::Pairs(data, {"A condition"});
    if (!pairs) return std::nullopt;
    std::vector<ConditionItem> conditions;
    for (const auto& [kind, value] : *pairs) conditions.push_back({kind, value});
    return conditions;
}

bool ConditoinManage::CheckMainline(int val) const { return ServerHelp::GetMainLineManage().IsFinished(val); }

bool ConditoinManage::CheckUnlockRole(int val) const {
    return ServerHelp::GetUnlockManage().IsUnlocked(val, UnlockFuncName::AvatarImg);
}

bool ConditoinManage::CheckWeight(int val) const {
    // An upper limit, unlike the talent checks: with `val` 60, a weight of 60 passes and 61 fails.
    return ServerHelp::GetWeightManage().GetWeightVal(ServerHelp::CurrentPlayerId()) <= val;
}

// Here `val` is the item's id, and holding one is enough.
bool ConditoinManage::CheckGoods(int val) const { return ServerHelp::GetItemsManager().GetAmount(val) > 0; }

bool ConditoinManage::CheckTalent(int talentId, int val) const {
    return ServerHelp::GetWeightManage().GetTalentEntityById(talentId, ServerHelp::CurrentPlayerId()).lv >=
           val;
}

// A listener registered during the run is first called at the next update, and one cleared during
// it still runs.
void ConditoinManage::UpdateValue(double, ConditionType, const std::string& playerId) {
    // A copy, as a listener may change the chain.
    for (const EventHandler& listener : std::vector(eventHandler)) listener(playerId);
}
