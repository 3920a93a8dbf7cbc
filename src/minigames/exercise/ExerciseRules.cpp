/*
 * Reads the exercise tables and works out what follows from them: which exercises to list, the
 * rules of the arrow game, the grade of a score, and the gains and stress that result.
 * ReadArrowRules refuses settings that ArrowGame or ArrowX could not handle, so both can do
 * without checks of their own.
 */
#include "minigames/exercise/ExerciseRules.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TableCells.h"
#include "engine/core/Log.h"

using Kestrel::Config;
using namespace StaticConfig;

namespace ExerciseRules {
namespace {

constexpr int kArrowRuleId = 4;

bool Trains(const TalentGains& gains, int talent) {
    return std::ranges::find(gains, talent, &TalentGain::talent) != gains.end();
}

}  // namespace

// Empty optional for a cell that cannot be read, empty list for an exercise that trains nothing.
std::optional<TalentGains> ReadPromote(const CfgSportEventItem& sport) {
    const auto pairs = TableCells::Pairs(sport.AddTalentValue, {"CfgSportEvent", sport.ID});
    if (!pairs) return std::nullopt;

    TalentGains gains;
    for (const auto& [talent, amount] : *pairs) gains.push_back({talent, amount});
    return gains;
}

// Talent 0 asks for the exercises that train nothing, and those with an unreadable cell are
// counted among them. The items point into the table's rows, so they are good only as long as the
// table is.
std::vector<SportItem> GetSport(int talent) {
    std::vector<SportItem> items;
    for (const CfgSportEventItem& sport : Config::GetDataInfo<CfgSportEvent>()) {
        const TalentGains gains = ReadPromote(sport).value_or(TalentGains{});
        if (talent == 0 ? gains.empty() : !Trains(gains, talent)) continue;
        items.push_back({&sport, sport.ID, ServerHelp::CheckConditionFulfil(sport.Condition)});
    }
    // Unlocked exercises go first, and both groups keep the table's order.
    std::ranges::stable_partition(items, &SportItem::unlock);
    return items;
}

// Gives 0 if no row has this level; of several, the last counts.
int GetNextLvExp(int nextLv) {
    int exp = 0;
    for (const CfgExpGroupItem& row : Config::GetDataInfo<CfgExpGroup>()) {
        if (row.Lv == nextLv) exp = row.Exp;
    }
    return exp;
}

const CfgDDRQuestRuleItem* GetTopicConfig(int id) { return Config::Expect<CfgDDRQuestRule>(id); }

std::optional<ArrowGame::Rules> ReadArrowRules() {
    const CfgDDRQuestRuleItem* arrows = GetTopicConfig(kArrowRuleId);
    if (!arrows) return std::nullopt;

    const int seconds = GameConfig::Get(GameConfig::kExerciseSeconds);
    // A time of 0 would be divided by in TimeShare, a round without arrows would leave nothing to
    // answer, and ArrowX has no shift for more than kMostArrows.
    if (seconds <= 0 || arrows->Min < 1 || arrows->Max < arrows->Min || arrows->Max > kMostArrows) {
        engine::Log::Error("An exercise of {} s with {} to {} arrows a round cannot be played", seconds,
                           arrows->Min, arrows->Max);
        return std::nullopt;
    }
    return ArrowGame::Rules{static_cast<float>(seconds), GameConfig::Get(GameConfig::kExercisePauseSeconds),
                            arrows->Min, arrows->Max};
}

int GetResultEvaluate(int score) {
    int grade = 0;
    for (const CfgDDREvaluateItem& row : Config::GetDataInfo<CfgDDREvaluate>()) {
        // Both bounds belong to the row. Where rows overlap the last one wins, and a score outside
        // them all gets 0, for which GradedGain gives nothing.
        if (row.Min <= score && score <= row.Max) grade = row.Evaluate;
    }
    return grade;
}

int GradedGain(int base, int grade) {
    constexpr float kFactors[] = {1.2f, 1.0f, 0.8f};
    if (grade < 1 || grade > std::ssize(kFactors)) return 0;
    // The fraction is cut off: a base of 7 gives 8 at grade 1 and 5 at grade 3.
    return static_cast<int>(static_cast<float>(base) * kFactors[grade - 1]);
}

// Strength lowers the stress, but by less than half however high it goes. A value of 10 stays 10
// at level 0 and becomes 7.5, cut to 7, at level 20.
int StressOf(int presValue, int strengthLevel) {
    const auto level = static_cast<float>(strengthLevel);
    return static_cast<int>((level * -0.5f / (level + 20) + 1) * static_cast<float>(presValue));
}

// `number` runs from 1 to `count`, and `count` from 1 to kMostArrows. Three arrows stand at -130,
// 0 and 130; two stand at -60 and 70.
float ArrowX(int number, int count) {
    constexpr int kSpacing = 130;
    constexpr int kShifts[kMostArrows] = {130, 190, 260, 320, 390};
    return static_cast<float>(kSpacing * number - kShifts[count - 1]);
}

}  // namespace ExerciseRules
