/*
 * Checks the newcomer's guide: which step it is on, where its hand points, what can be touched
 * meanwhile and how it gives way when its target is of no use. The fixture stays at the login
 * screen and builds a button there as the target, counting the taps that reach it. Popups opened
 * through UIUtil share a queue with the guide, and the last tests follow their order and what
 * happens when one fails to load.
 */
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "framework/core/Global.h"
#include "framework/storage/LocalStorage.h"
#include "shell/ShellFixture.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIAlert.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/dialogs/UIMessageBox.h"
#include "shell/guide/UIGuide.h"
#include "story/player/UIStoryPlay.h"

namespace {

// Neither screen can be loaded. The first has no bundle to come from; the second is later entered
// under a bundle that holds no template for it.
struct NoBundle : UIBase {};
struct NoTemplate : UIBase {};

struct GuideTest : ShellFixture {
    GuideTest() {
        game.Until("UILogin/Button");
        target = Build(R"(<Button name="Target" size="200 100" pivot="bottom" pos="-100 200"/>)");
        target->GetComponent<Button>()->onClick.Add([this] { ++taps; });
    }

    void Point() {
        guide.EnterGuide(target);
        game.Until("UIGuide");
    }

    ModuleGuide& guide = Module<ModuleGuide>();
    Ref<Node> target;
    int taps = 0;
};

TEST_F(GuideTest, TheStepStartsAtOneAndIsOnlyEverRaised) {
    guide.SetCurStep(0);
    // The 0 just set is raised to 1, the first step.
    EXPECT_TRUE(guide.IsInStep(NewGuideType::story1));
    guide.EnterStep(NewGuideType::story5);
    guide.EnterStep(NewGuideType::story3);
    // Entering story3 after story5 leaves the step where it was.
    EXPECT_EQ(guide.CurStep(), 6);
    EXPECT_TRUE(guide.IsInGuid());
    guide.EnterStep(NewGuideType::end);
    EXPECT_FALSE(guide.IsInGuid());
}

// Lost, the step is told from the main line: a story played again would rename the player over her progress.
TEST_F(GuideTest, AStepThatCannotBeReadIsToldFromTheMainLine) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 6}, {5, 7}, {6, 10}, {14, 10}};
    for (const auto& [mainline, step] : cases) {
        SCOPED_TRACE(mainline);
        PressStart();
        ServerHelp::GetPlayerManage().ChangeMainlineId(mainline);
        Kestrel::LocalStorage::Update("NewGuideStep", {0});
        game.Restart();
        GameUtil::SetLocalStorageItem(LoginKeys::kConsent, 1);
        game.Until("UILogin/Button");
        PressStart();

        // A new run, with a module of its own.
        ModuleGuide& told = Module<ModuleGuide>();
        // A main line of 0 also starts the story, as for a new player.
        EXPECT_EQ(told.CurStep(), step);
        EXPECT_EQ(mainline == 0, UIMgr::IsOpen<UIStoryPlay>());
        told.SetCurStep(step + 1);
        EXPECT_EQ(told.CurStep(), std::min(step + 1, 10)) << "what the game stores then is kept in memory";
        game.Restart();
        game.Until("UILogin/Button");
    }
}

TEST_F(GuideTest, TheHandFollowsTheTargetsMiddleAndOnlyTheTargetCanBeTouched) {
    Point();
    target->SetAnchoredX(50);
    // This button lies outside the target, so the tap must be swallowed and no introduction may
    // open.
    game.Tap(Driver::Middle(Driver::Find("BtnShiling")));
    game.Wait(3);
    EXPECT_FALSE(Driver::Find("UIIntroduction"));
    // The target was moved after the guide opened. Its pivot is at the bottom, so its middle lies
    // at 200 + 100 / 2 = 250.
    EXPECT_EQ(game.Until("UIGuide/EffectDianji")->AnchoredPosition(), (Vec2{50, 250}));

    // A tap that moves the guide on to another target is not a refusal.
    target->GetComponent<Button>()->onClick.Add([&] {
        guide.CloseGuide();
        guide.EnterGuide(target);
    });
    game.Tap("Target");
    game.Wait(1);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(UIMgr::IsOpen<UIGuide>());
}

TEST_F(GuideTest, TheHandPointsWithoutHidingTheWordsAroundItsTarget) {
    // A label just above the target, where the hand would first reach down from, and one to its left.
    Node* page = Build(R"(<Node name="Page" size="600 600" pos="0 -100">
        <Text name="Above" text="放松" size="240 60" pos="0 90"/>
        <Text name="Left" text="锻炼" size="120 60" pos="-200 0"/>
        <Button name="Near" size="200 100"/>
      </Node>)");
    guide.EnterGuide(page->Get("Near"));
    game.Until("UIGuide");
    game.Wait(1);
    const Rect hand = game.Until("UIGuide/Hand")->WorldRect();
    EXPECT_FALSE(hand.Intersection(page->Get("Near")->WorldRect()).IsEmpty());
    for (const char* word : {"Above", "Left"})
        EXPECT_TRUE(hand.Intersection(page->Get(word)->WorldRect()).IsEmpty()) << word;
}

TEST_F(GuideTest, NeverTrapsThePlayer) {
    const std::pair<const char*, Action> mishaps[] = {
        {"refuses the tap", [&] { game.Tap("Target"); }},
        {"is hidden", [&] { target->SetActive(false); }},
        {"is off the display", [&] { target->SetAnchoredX(3000); }},
        // A map dragged by its target can leave a strip at the edge too thin for a finger.
        {"is all but off the display", [&] { target->SetAnchoredX(UIUtil::GetUIRealWidth() / 2 + 100 - 4); }},
        {"is covered",
         [&] {
             // The cover goes directly above the target and is not removed afterwards. The
             // remaining mishap destroys the target, which has to come last because the others
             // still use it.
             Build(R"(<Node touch="true" stretch="both"/>)")->SetSiblingIndex(target->SiblingIndex() + 1);
         }},
        {"is destroyed", [&] { target->Destroy(); }},
    };
    for (const auto& [what, mishap] : mishaps) {
        // Undoes the hiding and moving of the pass before, so that each mishap starts from a
        // usable target.
        target->SetActive(true);
        target->SetAnchoredX(0);
        Point();
        mishap();
        EXPECT_TRUE(game.WaitFor([] { return !UIMgr::IsOpen<UIGuide>(); }, 3)) << "when the target " << what;
    }
}

TEST_F(GuideTest, AnExerciseRefusedAtFullStressLeavesTheWayOutOpen) {
    guide.SetCurStep(NewGuideType::story3);
    target->Destroy();
    EnterHome();
    // The added stress makes the exercise refuse to start, so the step cannot be finished in the
    // way the guide shows.
    ServerHelp::ExerciseAddPress(1000);
    game.Until("UIGuide");
    game.Tap("UIHome/BtnExercise");
    game.Until("UIExercise");
    game.Until("UIGuide");
    game.Tap("UIExercise/BtnStart");
    EXPECT_THAT(TextAt("BoxTips"), testing::HasSubstr("压力过大"));
    // The close button is not what the guide was pointing at. It can be tapped because the refused
    // start has released the screen.
    game.Tap("UIExercise/BtnClose");
    game.Gone("UIExercise");
}

TEST_F(GuideTest, WithoutATargetEveryTouchPasses) {
    guide.EnterGuide(nullptr);
    game.Until("UIGuide");
    game.Tap("Target");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Driver::Find("EffectDianji"));
}

TEST_F(GuideTest, QueuedPopupsComeOneAtATimeWithTheirLatestArgumentsAndTheGuideLast) {
    const auto shown = [&] {
        game.Wait(1);
        // The login screen below is not counted.
        return UIMgr::GetUIOpenCount() - 1;
    };
    UIUtil::Open<UIAlert>(AlertData{.Tips = "first"});
    UIUtil::Open<UIIntroduction>("stale", 0);
    guide.EnterGuide(target);
    UIUtil::Open<UIMessageBox>("third");
    // A popup asked for again keeps its place in the queue and takes the new arguments, so it
    // comes before the message box with "second" and not "stale". The guide was requested before
    // the message box and still waits until the popups are through.
    UIUtil::Open<UIIntroduction>("second", 0);
    EXPECT_EQ(shown(), 1);

    UIUtil::Close<UIAlert>();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(TextAt("UIIntroduction/TxtDes"), "second");
    UIUtil::Close<UIIntroduction>();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(TextAt("UIMessageBox/Text"), "third");
    UIUtil::Close<UIMessageBox>();
    game.Until("UIGuide");
    guide.CloseGuide();
    EXPECT_EQ(shown(), 0);
}

TEST_F(GuideTest, APopupThatCannotBeLoadedIsReportedAndHoldsUpNoOther) {
    Kestrel::Global::Instance().UI2AB["NoTemplate"] = "common";
    const Log::Capture log;
    // The second time shows that a failed popup is tried afresh.
    for (int failures = 1; failures <= 2; ++failures) {
        UIUtil::Open<NoBundle>();
        UIUtil::Open<NoTemplate>();
        // The guide stands behind both failing popups, so its appearance shows that neither
        // blocked the queue.
        Point();
        EXPECT_EQ(log.Count(Log::Level::Error, "[NoBundle]"), failures);
        EXPECT_EQ(log.Count(Log::Level::Error, "[NoTemplate]"), failures);
        guide.CloseGuide();
        game.Gone("UIGuide");
    }
}

}  // namespace
