#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/exercise/ArrowGame.h"

namespace StaticConfig {
struct CfgDDRQuestRuleItem;
struct CfgSportEventItem;
}  // namespace StaticConfig

// An amount of experience for one talent.
struct TalentGain {
    int talent = 0;
    int amount = 0;

    bool operator==(const TalentGain&) const = default;
};
using TalentGains = std::vector<TalentGain>;

// One entry of the exercise list.
struct SportItem {
    const StaticConfig::CfgSportEventItem* cfg = nullptr;
    int id = 0;
    int unlock = 0;  // 1 when its condition holds

    bool operator==(const SportItem&) const = default;
};

// Names one exercise.
struct SportInfo {
    int id = 0;
};

// What the tables say of exercises, and the arithmetic of their results.
namespace ExerciseRules {

inline constexpr const char* kBundle = "uiexercise";
inline constexpr int kMostArrows = 5;
inline constexpr int kAutomaticGrade = 2;

// The talents an exercise trains, in the row's order. None, with an error line, when the row is malformed.
std::optional<TalentGains> ReadPromote(const StaticConfig::CfgSportEventItem& sport);
// The exercises that train a talent, or all of them for 0, with the unlocked ones first.
std::vector<SportItem> GetSport(int talent);
// The experience that the last table row of that level asks for, whatever its group; 0 when there is none.
int GetNextLvExp(int nextLv);
// Null, with an error line, when there is no such rule for the number of arrows.
const StaticConfig::CfgDDRQuestRuleItem* GetTopicConfig(int id);
// None, with an error line, when the tables give no game that can be played.
std::optional<ArrowGame::Rules> ReadArrowRules();

// 0 when no row covers the score.
int GetResultEvaluate(int score);
// The experience that a grade makes of an exercise's base amount; nothing for an unknown grade.
int GradedGain(int base, int grade);
// The stress of an exercise, which a higher level of physical strength lessens by up to a half.
int StressOf(int presValue, int strengthLevel);
inline int VideoBonus(int gain) { return gain / 2; }

// The x of arrow `number` (from 1) in a round of `count`.
float ArrowX(int number, int count);

}  // namespace ExerciseRules
