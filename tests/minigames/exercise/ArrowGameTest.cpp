/*
 * Runs the arrow game without a screen, stepping its clock by hand. The fixture is itself the
 * listener and records each round dealt, each judged press and the end, so a test can read the
 * right answers from the rounds and compare what came back.
 */
#include "minigames/exercise/ArrowGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/engine/TestRun.h"

namespace {

using testing::ElementsAre;

struct ArrowGameTest : testing::Test, ArrowGame::Listener {
    void StartGame() override {}
    void RefreshQuestion(const std::deque<Direction>& round) override { rounds.push_back(round); }
    void OnAnswered(int arrow, bool right) override { answers.push_back(right ? arrow : -arrow); }
    void GameEnd() override { ++ends; }

    static void Play(ArrowGame& game, float seconds) {
        // An eighth of a second is exact in binary, so the frames add up without drift and 2.875 s
        // is exactly 23 of them.
        for (constexpr float kFrame = 0.125f; seconds > 0; seconds -= kFrame) game.Advance(kFrame);
    }

    TestRun run;
    std::vector<std::deque<Direction>> rounds;
    std::vector<int> answers;  // negative when wrong
    int ends = 0;
};

TEST_F(ArrowGameTest, JudgesPressesOnlyWhileAnArrowWaits) {
    ArrowGame game({30, 1, 3, 3}, false, *this);
    Play(game, 2.875f);
    EXPECT_EQ(game.CountdownDigit(), 1);
    // The countdown of 3 s is still running, so this press leaves no answer.
    game.Press(Direction::Up);

    Play(game, 0.125f);
    ASSERT_EQ(rounds.size(), 1u);
    game.Press(rounds[0][0]);
    game.Press(rounds[0][1] == Direction::Up ? Direction::Down : Direction::Up);
    game.Press(rounds[0][2]);
    Play(game, 0.875f);
    // All three arrows are answered and the next round is not dealt yet, so nothing can be judged.
    game.Press(Direction::Up);

    EXPECT_THAT(answers, ElementsAre(1, -2, 3));
    EXPECT_EQ(game.RightCount(), 2);
    EXPECT_EQ(game.MaxCombo(), 1);
    EXPECT_EQ(game.Combo(), 1);
    // Equal to two right answers plus a best combo of one.
    EXPECT_EQ(game.Score(), 3);
    EXPECT_EQ(rounds.size(), 1u);

    Play(game, 0.125f);
    EXPECT_EQ(rounds.size(), 2u);
    Play(game, 40);
    game.Press(rounds[1][0]);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game.TimeShare(), 0);
}

TEST_F(ArrowGameTest, PlaysItselfTwiceASecondThroughEveryKindOfRound) {
    ArrowGame game({200, 1, 2, 4}, true, *this);
    Play(game, 3.375f);
    // Would be right, but a game that plays itself takes no presses; its own come at 3.5 s and 4
    // s.
    game.Press(game.Pending().front());
    EXPECT_THAT(answers, ElementsAre());
    Play(game, 0.625f);
    EXPECT_THAT(answers, ElementsAre(1, 2));

    Play(game, 200);
    EXPECT_EQ(game.MaxCombo(), std::ssize(answers));
    std::set<size_t> lengths;
    std::set<Direction> directions;
    for (const auto& round : rounds) {
        lengths.insert(round.size());
        directions.insert(round.begin(), round.end());
    }
    EXPECT_THAT(lengths, ElementsAre(2, 3, 4));
    EXPECT_THAT(directions, ElementsAre(Direction::Up, Direction::Right, Direction::Down, Direction::Left));
}

}  // namespace
