/*
 * Plays the newcomer's guide from its first step to its end as a player would. WalkTo repeats Act,
 * which makes one move for whatever is on the screen: it follows the hand, gets through naming and
 * battle, or closes what lies in front. One test compares the trail of followed taps; the other
 * restarts the game at each step and lets the player find the way without the hand.
 */
#include "engine/ui/Input.h"
#include "hub/world/UIWorld.h"
#include "shell/ShellFixture.h"
#include "shell/guide/UIGuide.h"

namespace {

// A newcomer, who taps wherever the hand points and otherwise does the obvious thing on the screen in front.
struct GuideWalk : ShellFixture {
    GuideWalk() {
        Guide().SetCurStep(NewGuideType::story1);
        PressStart();
    }

    void Act() {
        game.Wait(1.5f);
        // The hand is tried first, before the fallbacks for screens without one. Step and node are
        // noted before the tap, since the tap can change both.
        if (const Node* hand = Driver::Find("UIGuide/EffectDianji")) {
            const Vec2 point = Driver::Middle(hand);
            const Node* marked = engine::Input::Raycast(point);
            followed.push_back(fmt::format("{} {}", Guide().CurStep(), marked ? marked->Name() : "nothing"));
            return game.Tap(point);
        }
        if (CanTap("BoxName/BtnRandom")) {
            game.Tap("BoxName/BtnRandom");
            return game.Tap("BoxName/BtnSure");
        }
        if (CanTap("UIBattle/BtnRecommend")) {
            game.Tap("UIBattle/BtnRecommend");
            game.Tap("UIBattle/BtnStart");
            game.Tap("UIBattleStart/btnAuto");
            // Winning does not return: the success screen is first in the list below and is tapped
            // away in the same move.
            game.Until("UIBattleSuccess", 60);
        }
        // The order matters: the first of these that can be reached is tapped, and the others wait
        // for the next move.
        for (const char* path :
             {"UIBattleSuccess", "UINewPlace", "BtnOption1", "UIStoryPlay", "UIBattleCostTips/BtnSure",
              "UIExercisePlay/BtnDone", "UIExerciseDetail/BtnClose", "UIExerciseHelp/BtnClose",
              "UIExercise/BtnClose", "UIInspire/BtnClose"}) {
            if (CanTap(path)) return game.Tap(path);
        }
        if (findsOwnWay) GoOnUnprompted();
    }

    void GoOnUnprompted() {
        using namespace NewGuideType;
        std::string path = Guide().IsInStep(creation) ? "UIHome/BtnCreation" : "UIHome/BtnOut";
        if (UIMgr::IsOpen<UIWorld>()) {
            // At these steps the task lies at home, so the way leads out of the world map.
            // Otherwise the place where the player stands is entered.
            const bool goesHome = Guide().IsInStep(goback) || Guide().CurStep() >= goback7;
            path = "UIWorld/" + (goesHome ? "BtnOut" : UIMgr::getUI<UIWorld>()->GetCurPlace()->Name());
        }
        if (CanTap(path.c_str())) game.Tap(path);
    }

    static bool CanTap(const char* path) {
        const Node* node = Driver::Find(path);
        // A node hidden under another screen may exist and still be out of reach, so both are
        // asked.
        return node && Driver::Reach(node);
    }

    void WalkTo(int step) {
        // The limit of 600 moves ends a walk that is stuck. The step is read afresh each time and
        // may pass the one asked for.
        for (int acts = 0; acts < 600 && Guide().CurStep() < step; ++acts) Act();
    }

    static ModuleGuide& Guide() { return Module<ModuleGuide>(); }

    bool findsOwnWay = false;
    std::vector<std::string> followed;
    // As a member it is capturing before the constructor's body runs, so errors while logging in
    // count too.
    Log::Capture log;
};

TEST_F(GuideWalk, FollowingTheHandLeadsFromTheFirstStoryToTheEnd) {
    WalkTo(NewGuideType::end);
    // Each entry is the step at the time of the tap and the node hit. Step 1 is missing because no
    // hand was followed there.
    EXPECT_THAT(followed, testing::ElementsAre("2 Place8", "3 BtnOut", "4 BtnExercise", "4 BtnStart",
                                               "4 BtnManual", "4 BtnOut", "4 Place4", "5 Place4", "6 Place7",
                                               "7 BtnOut", "7 BtnInspiration", "9 BtnCreation"));
    game.Until("UICreation");
    EXPECT_FALSE(UIMgr::IsOpen<UIGuide>());
    EXPECT_EQ(log.Count(Log::Level::Error) + log.Count(Log::Level::Unhandled), 0);
}

TEST_F(GuideWalk, APlayerWhoQuitsAtEveryStepStillGetsThrough) {
    findsOwnWay = true;
    while (Guide().IsInGuid()) {
        const int step = Guide().CurStep();
        WalkTo(step + 1);
        // Without this, a walk that gave up would leave the step unchanged and the loop would
        // never end.
        ASSERT_GT(Guide().CurStep(), step);
        game.Restart(60);
        PressStart();
    }
    EXPECT_EQ(log.Count(Log::Level::Error) + log.Count(Log::Level::Unhandled), 0);
}

}  // namespace
