/*
 * Checks the pure battle rules with hand-made rows: damage, the reading of enemy lists and the
 * limits of a run's length.
 */
#include "minigames/battle/BattleRules.h"

#include <gtest/gtest.h>

using namespace StaticConfig;

TEST(BattleRules, DamageUsesTheFitAndBonusOfTheEnemysTalent) {
    CfgWorksTypeItem work;
    work.Score = 100;
    work.StoryAdd = work.WriteAdd = 5000;
    work.EmotionAdd = 20000;
    work.LogicAdd = 2500;
    CfgCreateLevelItem level;
    level.WriteEffectAdd = 2000;
    level.EmotionEffectAdd = 5000;
    level.LogicEffectAdd = 10000;

    // Fits and bonuses are in ten-thousandths. Talent 7 gives 100 * 2.0 * 1.5 = 300, and talent 8
    // gives 100 * 0.25 * 2.0 = 50. Talent 6 is 60 with the float rounding that the exact
    // comparison expects, and 9 matches no fit, so it gives 0.
    const std::pair<int, float> cases[] = {{5, 50.0f}, {6, 60.0000076f}, {7, 300.0f}, {8, 50.0f}, {9, 0.0f}};
    for (const auto& [talent, damage] : cases) {
        EXPECT_EQ(BattleRules::Damage(work, level, talent), damage) << talent;
    }
}

TEST(BattleRules, ReadsEnemiesAndRefusesUnsoundLists) {
    const auto read = [](const char* talents, const char* healths, const char* lines) {
        CfgMainlineFightItem fight;
        fight.TargetType = talents;
        fight.TargetHP = healths;
        fight.TargetDesc = lines;
        return BattleRules::ReadEnemies(fight);
    };
    // Stray semicolons at either end are skipped and do not count as empty entries.
    const auto enemies = read(";5;8;", "120;30", "a;b;").value();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[1].TalentId, 8);
    EXPECT_EQ(enemies[1].Hp, 30);
    EXPECT_EQ(enemies[1].Des, "b");

    // A list is refused as a whole when it is empty, when the three lengths differ, when a number
    // cannot be read or when a health is zero.
    EXPECT_FALSE(read("", "", ""));
    EXPECT_FALSE(read("5;8", "120", "a;b"));
    EXPECT_FALSE(read("5;8", "120;30", "a"));
    EXPECT_FALSE(read("5;x", "120;30", "a;b"));
    EXPECT_FALSE(read("5;8", "120;0", "a;b"));
}

TEST(BattleRules, RunLengthIsBetweenOneAndTheMost) {
    // Text that is not a plain number falls back to 1, even for a leading blank. Digits too long
    // for an int still count as a large number and get the most, 3.
    const std::pair<const char*, int> cases[] = {{"2", 2},  {"9", 3},  {"0", 1}, {"abc", 1},
                                                 {"-2", 1}, {" 2", 1}, {"", 1},  {"99999999999999999999", 3}};
    for (const auto& [typed, length] : cases) EXPECT_EQ(BattleRules::RunLength(typed, 3), length) << typed;
    // A run has at least one battle even when the most is 0.
    EXPECT_EQ(BattleRules::RunLength("4", 0), 1);
}
