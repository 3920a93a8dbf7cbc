#pragma once

#include <string>
#include <vector>

#include "data/defs/OptionParam.h"

struct TalentEntity;

// What a player has done at one option of a story. Its choices are numbered 1 and 2.
//
// The first choice taken is free. The other is then locked until it is opened with story keys.
class ChoiceRecord {
public:
    ChoiceRecord() = default;
    // The current player's, at the step of that identity.
    explicit ChoiceRecord(std::string identy);

    bool IsOpen(int choice) const;
    bool IsRewarded(int choice) const;
    bool IsLocked(int choice) const { return !IsOpen(choice) && IsOpen(choice == 1 ? 2 : 1); }

    void Open(int choice);
    // Grants them only the first time.
    void Reward(int choice, const std::vector<OptionParam>& rewards);

private:
    std::string stepIdenty;
    std::vector<int> numbers;
};

// The conditions and rewards of a choice.
namespace OptionRules {

std::vector<OptionParam> RewardsOf(const std::vector<OptionParam>& params);
// The player's row; null for an id that is no talent's, which as a condition counts as level 0.
const TalentEntity* FindTalent(int talentId);
bool IsFulfilCondition(const OptionParam& condition);
// A numbered line for each condition that is not met; empty when all are.
std::string DescribeUnmet(const std::vector<OptionParam>& params);

}  // namespace OptionRules
