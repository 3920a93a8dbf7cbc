/*
 * Feeds small tables to the exercise rules and checks the lists, grades, gains and arrow rounds
 * they produce. Each test builds its own player from the rows it needs, and log captures count how
 * often unusable rows are reported.
 */
#include "minigames/exercise/ExerciseRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/defs/GameDef.h"
#include "engine/core/Log.h"
#include "support/data/TestPlayer.h"

namespace {

using namespace ExerciseRules;
using engine::Log::Level;
using testing::ElementsAre;

// Locked exercises come back with a negative id, so one list shows both order and lock state.
std::vector<int> IdsOfTab(int tab) {
    std::vector<int> ids;
    for (const SportItem& item : GetSport(tab)) ids.push_back(item.unlock ? item.id : -item.id);
    return ids;
}

TEST(ExerciseRules, ListsAnExerciseUnderTheTalentsItTrainsWithLockedOnesLast) {
    TestPlayer player(TestPlayer::Tables{{"CfgSportEvent", R"({"DataInfo": [
        {"ID": 1, "AddTalentValue": "1,30,|", "Condition": "7,4,|"},
        {"ID": 2, "AddTalentValue": "1,30,|3,20,|"},
        {"ID": 3, "AddTalentValue": ""},
        {"ID": 4, "AddTalentValue": "1,|"},
        {"ID": 5, "AddTalentValue": "4,5,|"}]})"}});
    engine::Log::Capture log;

    // Tab 0 lists every usable exercise: 1 is locked and moves behind 5, while 3 and 4 name no
    // talent with a gain and are left out.
    EXPECT_THAT(IdsOfTab(0), ElementsAre(2, 5, -1));
    EXPECT_EQ(log.Count(Level::Error, "CfgSportEvent"), 1);
    EXPECT_THAT(IdsOfTab(2), ElementsAre());
    EXPECT_THAT(IdsOfTab(3), ElementsAre(2));
    player.RaiseTalent(TalentId::Tineng, 4);
    // Raising the talent to 4 meets the condition "7,4,|", so 1 returns to its place by id.
    EXPECT_THAT(IdsOfTab(1), ElementsAre(1, 2));
}

TEST(ExerciseRules, GradesAScoreAndScalesTheResultsByIt) {
    TestPlayer player(TestPlayer::Tables{{"CfgDDREvaluate", R"({"DataInfo": [
        {"ID": 1, "Evaluate": 1, "Min": 30, "Max": 99},
        {"ID": 2, "Evaluate": 2, "Min": 15, "Max": 29},
        {"ID": 3, "Evaluate": 3, "Min": 0, "Max": 15}]})"}});

    // 15 lies in the rows of both grade 2 and grade 3 and gets 3; 120 is above every row and gets
    // 0.
    const std::pair<int, int> grades[] = {{0, 3}, {15, 3}, {20, 2}, {30, 1}, {99, 1}, {120, 0}};
    for (const auto& [score, grade] : grades) EXPECT_EQ(GetResultEvaluate(score), grade) << score;

    // Grade 1 gives 120 percent, grade 2 the plain gain, grade 3 80 percent and no grade nothing.
    EXPECT_EQ(GradedGain(30, 1), 36);
    EXPECT_EQ(GradedGain(30, 2), 30);
    EXPECT_EQ(GradedGain(25, 3), 20);
    EXPECT_EQ(GradedGain(25, 0), 0);
    EXPECT_EQ(StressOf(10, 20), 7);
    EXPECT_EQ(StressOf(10, 1), 9);
}

TEST(ExerciseRules, RefusesRoundsThatCannotBeDealt) {
    // In turn: no row 4, a round without arrows, a minimum above the maximum, and too many arrows.
    for (const std::string row : {R"("ID": 3, "Min": 1, "Max": 2)", R"("ID": 4, "Min": 0, "Max": 2)",
                                  R"("ID": 4, "Min": 3, "Max": 2)", R"("ID": 4, "Min": 1, "Max": 6)"}) {
        TestPlayer player(TestPlayer::Tables{{"CfgDDRQuestRule", R"({"DataInfo": [{)" + row + "}]}"}});
        engine::Log::Capture log;
        EXPECT_FALSE(ReadArrowRules()) << row;
        EXPECT_EQ(log.Count(Level::Error), 1) << row;
    }
}

}  // namespace
