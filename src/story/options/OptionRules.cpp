/*
 * Reads and writes a player's progress at a story choice as a list of numbers, and checks the
 * conditions attached to a choice. A ChoiceRecord loads the list when it is constructed and adds
 * to its own copy when a write succeeds, so one built earlier for the same step does not see later
 * changes. The OptionRules functions keep no state: DescribeUnmet passes conditions to
 * IsFulfilCondition, which looks up item amounts and talent levels afresh.
 */
#include "story/options/OptionRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/Tables.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/StoryManage.h"
#include "data/rules/WeightManage.h"

namespace {

// The record holds a choice's number once it is open, and this much more once it has been rewarded.
constexpr int kRewardedOffset = 10;

template <class Table>
std::string NameOf(int id) {
    const auto* row = Kestrel::Config::Expect<Table>(id);
    return row ? row->Name : "";
}

}  // namespace

ChoiceRecord::ChoiceRecord(std::string identy)
    : stepIdenty(std::move(identy)),
      numbers(ServerHelp::GetStoryManage().GetRecorded(ServerHelp::CurrentPlayerId(), stepIdenty)) {}

bool ChoiceRecord::IsOpen(int choice) const { return std::ranges::count(numbers, choice) > 0; }

// Choice 2 is stored as 2 once open and as 12 once rewarded, so both marks can stand in the list
// together.
bool ChoiceRecord::IsRewarded(int choice) const {
    return std::ranges::count(numbers, kRewardedOffset + choice) > 0;
}

void ChoiceRecord::Open(int choice) {
    if (ServerHelp::RecordStoryOption(ServerHelp::CurrentPlayerId(), stepIdenty, choice))
        numbers.push_back(choice);
}

// The rewards go in the same call as the number that marks them as given.
void ChoiceRecord::Reward(int choice, const std::vector<OptionParam>& rewards) {
    const int number = kRewardedOffset + choice;
    if (ServerHelp::RecordStoryOption(ServerHelp::CurrentPlayerId(), stepIdenty, number, rewards))
        numbers.push_back(number);
}

std::vector<OptionParam> OptionRules::RewardsOf(const std::vector<OptionParam>& params) {
    std::vector<OptionParam> rewards = params;
    std::erase_if(rewards,
                  [](const OptionParam& param) { return param.type == OptionParam::kConditionType; });
    return rewards;
}

const TalentEntity* OptionRules::FindTalent(int talentId) {
    // The config is asked first because the lookup below yields a reference, which cannot say that
    // there is no such talent.
    if (!Kestrel::Config::GetItem<StaticConfig::CfgTalentType>(talentId)) return nullptr;
    return &ServerHelp::GetWeightManage().GetTalentEntityById(talentId, ServerHelp::CurrentPlayerId());
}

bool OptionRules::IsFulfilCondition(const OptionParam& condition) {
    if (condition.table == OptionParam::kItemTable) {
        return ServerHelp::GetItemsManager().GetAmount(condition.id) >= condition.value;
    }
    if (condition.table == OptionParam::kTalentTable) {
        const TalentEntity* talent = FindTalent(condition.id);
        return (talent ? talent->lv : 0) >= condition.value;
    }
    // A condition on any other table counts as met.
    return true;
}

std::string OptionRules::DescribeUnmet(const std::vector<OptionParam>& params) {
    std::string text;
    int number = 0;
    for (const OptionParam& param : params) {
        if (param.type != OptionParam::kConditionType || IsFulfilCondition(param)) continue;
        const std::string need = param.table == OptionParam::kItemTable
                                     ? NameOf<StaticConfig::CfgItemType>(param.id) + "需要拥有个"
                                     : NameOf<StaticConfig::CfgTalentType>(param.id) + "等级需要达到";
        // The number counts unmet conditions: if the second of three is met, the lines are 1 and
        // 2.
        text += fmt::format("{}：{}{}\n", ++number, need, param.value);
    }
    return text;
}
