/*
 * Lets a bot play the game from start to finish and holds the length and pace of the visits to set
 * limits. An eager and an idle temper take the same route through Play, which returns one entry
 * per visit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "minigames/creation/ModuleCreation.h"
#include "shell/Screen.h"
#include "support/game/bot/Bot.h"

using testing::AllOf, testing::Ge, testing::Le;

namespace {

// The whole game from a new device to the last story.
struct Playthrough : testing::Test {
    std::vector<Bot::Visit> Play(Bot::Temper temper) {
        Bot bot(game, temper);
        std::vector<Bot::Visit> visits{bot.PlayVisit()};
        // The limit on days ends the loop for a bot that is stuck; the check after it then reports
        // the unfinished game.
        while (!Bot::HasFinished() && visits.size() < Bot::kMostDays) {
            bot.Sleep();
            visits.push_back(bot.PlayVisit());
        }
        EXPECT_TRUE(Bot::HasFinished());
        for (const auto& [level, text] : log.Lines()) EXPECT_LT(level, Log::Level::Error) << text;
        return visits;
    }

    Log::Capture log;
    Driver game;
};

TEST_F(Playthrough, AKeenPlayerHasAGoodHalfHourAndThenAWeekOfShortVisits) {
    const std::vector<Bot::Visit> visits = Play(Bot::Temper::Keen);
    EXPECT_THAT(visits.size(), AllOf(Ge(6), Le(8)));
    EXPECT_GE(visits.front().minutesOfEnergy, 30);
    // Starts at the second visit, since the first is meant to be long and has no predecessor to
    // compare with.
    for (size_t day = 1; day < visits.size(); ++day) {
        EXPECT_LE(visits[day].minutes, 30) << "day " << day + 1;
        EXPECT_GT(visits[day].progress, visits[day - 1].progress) << "nothing new on day " << day + 1;
    }
    EXPECT_GT(Module<ModuleCreation>().GetCurPass(), 7);
}

TEST_F(Playthrough, AnIdlePlayerFinishesWithinAFortnight) { EXPECT_LE(Play(Bot::Temper::Idle).size(), 14); }

}  // namespace
