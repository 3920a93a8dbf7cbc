#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/Screen.h"
#include "shell/guide/ModuleGuide.h"
#include "support/game/bot/Bot.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

// A newcomer on a new device, who has just pressed start.
struct GuideWalk : testing::Test {
    GuideWalk() { bot.errands.Start(); }

    static int Step() { return Module<ModuleGuide>().CurStep(); }

    void QuitAndReturn() {
        game.Restart(60);
        bot.errands.Start();
    }

    // The guide is over, its steps of the main line are done, and nothing is left in the player's way.
    void ExpectAFreePlayer() {
        EXPECT_EQ(Step(), NewGuideType::end);
        EXPECT_EQ(Errands::Progress(), 5);
        hands.Close("UICreation");
        hands.Open("UIHome/BtnRelax", "UIStress");
        EXPECT_EQ(log.Count(Log::Level::Error) + log.Count(Log::Level::Unhandled), 0);
    }

    Log::Capture log;
    Driver game;
    Bot bot{game};
    Hands& hands = bot.errands.hands;
};

TEST_F(GuideWalk, TheHandLeadsFromTheFirstStoryToTheEnd) {
    bot.FollowGuide(NewGuideType::end);
    EXPECT_THAT(bot.followed, ElementsAre("2 Place8", "3 BtnOut", "4 BtnExercise", "4 BtnStart",
                                          "4 BtnManual", "4 BtnOut", "4 Place4", "5 Place4", "6 Place7",
                                          "7 BtnOut", "7 BtnInspiration", "9 BtnCreation"));
    EXPECT_THAT(bot.unprompted, IsEmpty());
    ExpectAFreePlayer();
}

TEST_F(GuideWalk, APlayerWhoQuitsAtEveryStepGetsThrough) {
    while (Step() < NewGuideType::end) {
        QuitAndReturn();
        bot.FollowGuide(Step() + 1);
    }
    ExpectAFreePlayer();
}

// Each of these comes between a tap on the hand and the step that it earns.
TEST_F(GuideWalk, APlayerWhoQuitsInTheMiddleOfThingsGetsThrough) {
    std::set<std::string> met;
    bot.FollowGuide(NewGuideType::end, [&] {
        const bool isNew = met.insert(fmt::format("{} {}", Step(), Hands::Front())).second;
        if (isNew) QuitAndReturn();
        return isNew;
    });
    ExpectAFreePlayer();
}

// Stories read from the chapter list earn no step of the guide, which is then behind the main line.
TEST_F(GuideWalk, APlayerWhoSlipsOffToTheChapterListGetsThrough) {
    bot.FollowGuide(NewGuideType::story2);
    for (const int story : {2, 3}) {
        QuitAndReturn();
        bot.errands.PickFromChapters(story);
        hands.AwaitScreen("UIStoryPlay");
        bot.errands.ReadStory();
    }
    ASSERT_EQ(Step(), NewGuideType::story2);
    bot.FollowGuide(NewGuideType::end);
    ExpectAFreePlayer();
}

// The ways in which the guide's battle can come to nothing.
struct Setback {
    const char* name;
    // With a single work, which cannot win.
    bool fightsOn;
    std::vector<const char*> taps;
};

struct GuideBattle : GuideWalk, testing::WithParamInterface<Setback> {};

TEST_P(GuideBattle, ThatComesToNothingIsOfferedAgain) {
    bot.FollowGuide(NewGuideType::story4);
    hands.Open("UIWorld/Place4", "UIBattleCostTips");
    if (GetParam().fightsOn) {
        for (const char* path : {"UIBattleCostTips/BtnSure", "UIBattle/BoxItem", "UIBattle/BtnStart"})
            hands.Tap(path);
        hands.AwaitScreen("UIBattleStart");
        bot.errands.Fight(true);
    }
    for (const char* path : GetParam().taps) hands.Tap(path);
    ASSERT_EQ(Errands::Progress(), 3);

    bot.FollowGuide(NewGuideType::end);
    EXPECT_THAT(bot.followed, testing::Contains("6 Place7"));
    EXPECT_EQ(std::ranges::count(bot.followed, "5 Place4") + std::ranges::count(bot.unprompted, "5 Place4"),
              1);
    ExpectAFreePlayer();
}

INSTANTIATE_TEST_SUITE_P(
    , GuideBattle,
    testing::Values(
        Setback{"Declined", false, {"UIBattleCostTips/BtnClose"}},
        Setback{"LeftWhileChoosing", false, {"UIBattleCostTips/BtnSure", "UIBattle/BtnClose"}},
        Setback{"Left",
                false,
                {"UIBattleCostTips/BtnSure", "BtnRecommend", "UIBattle/BtnStart", "UIBattleStart/BtnClose",
                 "UIAlert/BtnSure"}},
        Setback{"Lost", true, {"UIBattleFailure/Mask"}},
        Setback{"LostThenStudying", true, {"UIBattleFailure/BtnAbilityUp", "UIAbility/BtnClose"}},
        Setback{"LostThenDigging", true, {"UIBattleFailure/BtnInspire", "block_1", "UIInspire/BtnClose"}}),
    [](const auto& setback) { return setback.param.name; });

}  // namespace
