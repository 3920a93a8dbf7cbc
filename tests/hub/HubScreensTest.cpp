/*
 * Tests the home screen, the map, the phone-sized headers and the guide with a new player at home.
 * Progress is mostly made through script commands or the rules rather than by playing, after which
 * the screens have to show it. Changes made through the rules reach open screens once the update
 * event is fired, which is what Announce is for.
 */
#include <gtest/gtest.h>

#include "data/defs/EventDef.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TaskManage.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Clock.h"
#include "hub/home/UICommon.h"
#include "hub/home/UIHome.h"
#include "hub/mainline/UIMainLineCondition.h"
#include "hub/weight/UIReduceWeightAni.h"
#include "hub/world/UINewPlace.h"
#include "hub/world/UIWorld.h"
#include "playtest/driver/Script.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/ModuleLogin.h"
#include "story/player/UIStoryPlay.h"
#include "support/game/EnterHome.h"

namespace {

// The whole game with a new player at home.
class Hub : public testing::Test {
protected:
    Hub() { EnterHome(game); }

    void Play(std::initializer_list<std::string> lines) {
        // A new Script runs each line, so nothing but the game itself carries over from one line
        // to the next.
        for (const auto& line : lines) Script(game).Execute(line);
    }

    void Announce() {
        // The refresh comes before the event, so that whoever listens finds the new values.
        ServerHelp::GetPlayerManage().UpdateUserInfo();
        EventMgr::FireEvent(EventDef::UpdateUserInfo);
    }

    void LoseWeight(int fatLossExp) {
        ServerHelp::GetWeightManage().AddTalentExp(TalentId::Jianzhi, fatLossExp,
                                                   ServerHelp::CurrentPlayerId());
        Announce();
    }

    void ReopenHome() {
        UIMgr::Close<UIHome>();
        UIMgr::Open<UIHome>();
    }

    // Finishes the main line up to a step, and dismisses the new places.
    void FinishUpTo(int step) {
        // Waits for a new place first, so use it for steps that open one. Several can follow each
        // other, and the pause after each tap gives the next one time to appear.
        Play({fmt::format("finish {}", step), "until UINewPlace"});
        for (; UIMgr::IsOpen<UINewPlace>(); game.Wait(1)) game.Tap("UINewPlace");
    }

    // Ends the story that is opening as its skip button would, and dismisses the reward.
    void SkipStory() {
        game.Until("UIStoryPlay");
        game.Wait(0.5f);
        // Invokes the button's handler directly, so it need not be within reach of a tap.
        UIMgr::getUI<UIStoryPlay>()->GetComponent<Button>("BtnSkip")->onClick.Invoke();
        Play({"wait 1", "tap UIBattleSuccess", "gone UIBattleSuccess"});
    }

    // Call this only while the screen is up, as the badge is looked up among the nodes of that
    // screen.
    static Animator& Mood(const std::string& screen) {
        return *Driver::Find(screen + "/BoxWeight/ImgIcon")->GetComponent<Animator>();
    }

    Driver game;
};

TEST_F(Hub, TheRoomIsLitFromFiveUntilSix) {
    for (const auto& [hour, light] : {std::pair{4, "night"}, {5, "day"}, {17, "day"}, {18, "night"}}) {
        // Skips forward to the wanted hour, past midnight if need be: from 20 to 4 it is (4 - 20 +
        // 24) % 24 = 8 hours. The four hours sit on either side of both changes of light.
        engine::Clock::Skip((hour - engine::Clock::LocalNow().hour + 24) % 24 * 3600);
        ReopenHome();
        Play({fmt::format("sprite UIHome/BG main_home_{}", light)});
    }
}

TEST_F(Hub, ALossIsAnnouncedAtOnceAndAGainAfterTheMeal) {
    const auto isAnnounced = [] { return UIMgr::IsOpen<UIReduceWeightAni>(); };
    // An update that changes no weight must not set off the animation, not even late.
    Announce();
    EXPECT_FALSE(game.WaitFor(isAnnounced, 2.5f));
    Play({"expect UIHome/TxtNum 200", "gone UIHome/ImgRed"});

    LoseWeight(2000);
    const float lightest = Module<ModuleLogin>().GetWeightVal();
    // The rest of the test needs a loss large enough to be told from the starting 200.
    ASSERT_LE(lightest, 185);
    EXPECT_TRUE(game.WaitFor(isAnnounced, 0.2f));
    Play({"until UIHome/ImgRed", "gone UIReduceWeightAni"});

    ServerHelp::GetWeightManage().ReduceTalentExp(TalentId::Jianzhi, 500, ServerHelp::CurrentPlayerId());
    Announce();
    // A gain is held back: nothing after 1.7, then the animation within the next 0.2. The Announce
    // in between must not start that wait over again.
    EXPECT_FALSE(game.WaitFor(isAnnounced, 1.7f));
    Announce();
    ASSERT_TRUE(game.WaitFor(isAnnounced, 0.2f));
    // The number shown begins at the weight before the gain; the tolerance allows for a count that
    // has already started moving.
    EXPECT_NEAR(std::stof(Driver::TextOf(Driver::Find("UIReduceWeightAni/TxtWeight"))), lightest, 0.3);
}

TEST_F(Hub, TheBadgesShowTheirScreensMoodUntilStressPeaks) {
    Play({"tap UIHome/BtnOut", "until UIWorld", "wait 1"});
    EXPECT_EQ(Mood("UIHome").CurrentState(), "SkAnimation");
    EXPECT_EQ(Mood("UIWorld").CurrentState(), "QcAnimation");
    // No frame passes between the two readings, so a different time would mean that the update had
    // restarted the animation.
    const float played = Mood("UIWorld").NormalizedTime();
    Announce();
    EXPECT_EQ(Mood("UIWorld").NormalizedTime(), played);

    // At full stress both screens give up their own mood for the same one. The map is left and
    // opened again before it is checked.
    ServerHelp::GetPlayerManage().AddPressVal(Module<ModuleLogin>().GetMaxStressVal());
    Announce();
    Play({"tap UIWorld/BtnOut", "tap UIHome/BtnOut", "until UIWorld"});
    for (const char* screen : {"UIHome", "UIWorld"}) EXPECT_EQ(Mood(screen).CurrentState(), "YyAnimation");
}

TEST_F(Hub, HeadersFollowThePlayerAndShowANameAsTyped) {
    UIMgr::Open<UICommon>();
    game.Until("UICommon");
    // The tags and quotes must appear as plain characters and not be taken for formatting.
    ServerHelp::ChangeName("<b>'海'</b>");
    Play({"give 1001 7"});
    // Read after the give, so the headers are compared with the player's current total.
    const auto coins = std::to_string(Module<ModuleLogin>().userInfo->Coin);
    for (const std::string screen : {"UIHome", "UICommon"}) {
        Play({"expect " + screen + "/TxtName <b>'海'</b>", "expect " + screen + "/TxtCoin " + coins});
    }
}

TEST_F(Hub, EveryHomeButtonReachesItsScreen) {
    for (const auto& [button, screen] : {std::pair{"BtnExercise", "UIExercise"},
                                         {"BtnInspiration", "UIInspire"},
                                         {"BtnCreation", "UICreation"},
                                         {"BtnRelax", "UIStress"},
                                         {"BtnChat", "UIPhone"},
                                         {"BtnShop", "UIShop"},
                                         {"BtnAbility", "UIAbility"},
                                         {"BtnTask", "UIDailyTask"},
                                         {"BtnHead", "UIPlayerInfo"},
                                         {"BtnWeight", "UIWeight"},
                                         {"BtnAddCoin", "UIGetItemWay"}}) {
        game.Tap(fmt::format("UIHome/{}", button));
        game.Until(screen);
        // Each screen has to be gone before the next tap, or it could cover the home button.
        UIMgr::Close(screen);
        game.Gone(screen);
    }
}

// The login task asks for one login; a second one must not read 2/1 beside a bar that is full.
TEST_F(Hub, ATaskDoneMoreOftenThanItAsksCountsUpToItsNeedOnly) {
    ServerHelp::GetTaskManage().RecordTask(ServerHelp::CurrentPlayerId(), TaskType::login);
    game.Tap("UIHome/BtnTask");
    // The row is found through its title, whose parent also holds the progress text.
    const Node* row = game.Until(R"(UIDailyTask/"来汐湾镇看看海")")->Parent();
    EXPECT_EQ(Driver::TextOf(row->Get("TxtPro")), "1/1");
}

TEST_F(Hub, TheCanteensMenuDoesNotStartALockedStep) {
    FinishUpTo(4);
    // Finished by the rules, which leave the canteen's step locked until the heroine is fitter.
    ServerHelp::CompleteMainline(5, ServerHelp::CurrentPlayerId());
    // Choosing the main line in the canteen's menu must bring up the conditions here, with fitness
    // among them, and no story.
    Play({"wait 1", "tap UIBattleSuccess", "tap UINewPlace", "tap UIHome/BtnOut", "tap UIWorld/Place2",
          "tap UIWorldSelection/BtnMainline", "contains UIMainLineCondition/TxtCondition2 体能",
          "tap UIMainLineCondition/BtnClose"});
    EXPECT_FALSE(UIMgr::IsOpen<UIStoryPlay>());

    // With the step unlocked, the same menu starts the story, and skipping it brings the main line
    // to 6.
    Play({"finish 5", "tap UIWorld/Place2", "tap UIWorldSelection/BtnMainline", "until UIStoryPlay"});
    game.Wait(40);  // long enough for the closed menu to be destroyed
    SkipStory();
    EXPECT_EQ(Module<ModuleLogin>().userInfo->Mainline, 6);
}

TEST_F(Hub, AReopenedMapCatchesUpWithAStepFinishedWhileItWasClosed) {
    FinishUpTo(3);
    // Opens the map once with the fourth place marked, so that the later visit could show a stale
    // label. After step 4 the mark has to move to the seventh place.
    Play({"tap UIHome/BtnOut", "until UIWorld/Place4/TxtMainlineName", "tap UIWorld/BtnOut", "gone UIWorld"});
    FinishUpTo(4);
    Play({"tap UIHome/BtnOut", "expect UIWorld/Place7/TxtMainlineName 没寄出的信",
          "gone UIWorld/Place4/TxtMainlineName", "wait 2"});
    EXPECT_TRUE(Driver::Reach(game.Until("UIWorld/Place7"))) << "the map is centred on the place";
}

TEST_F(Hub, ConditionsShowTheirFirstThreeLines) {
    // Both the bar and the line break separate conditions, so this text holds four and the last is
    // dropped. An empty text still shows the first line and hides the other two.
    UIMgr::Open<UIMainLineCondition>("a|b\nc|d");
    Play({"expect TxtCondition1 a", "expect TxtCondition2 b", "expect TxtCondition3 c"});
    UIMgr::Close<UIMainLineCondition>();
    UIMgr::Open<UIMainLineCondition>("");
    Play({"until TxtCondition1", "gone TxtCondition2", "gone TxtCondition3"});
}

TEST_F(Hub, TheGuideLeadsToTheBeachAndBackHome) {
    FinishUpTo(1);
    auto& guide = Module<ModuleGuide>();
    // The guide's step is set before the map opens, so the map comes up already in guided form,
    // with other places and the way out hidden.
    guide.SetCurStep(NewGuideType::story2);
    UIMgr::Close<UIHome>();
    UIMgr::Open<UIWorld>();
    Play({"sprite UINewPlace/ImgIcon place_8", "gone UIWorld/Place1", "gone UIWorld/BtnOut", "tap UINewPlace",
          "until UIGuide", "blocked UIWorld/BtnHead", "tap UIWorld/Place8"});
    SkipStory();
    EXPECT_EQ(guide.CurStep(), NewGuideType::goback);

    // Back on the map the places return but stay out of reach, and the way home is the one to
    // take. At home the relax button remains hidden until the exercise button has been tapped.
    Play({"until UIGuide", "until UIWorld/Place1", "blocked UIWorld/Place4", "tap UIWorld/BtnOut",
          "until UIHome", "gone UIHome/BtnRelax", "wait 1.5", "blocked UIHome/BtnOut",
          "tap UIHome/BtnExercise", "until UIHome/BtnRelax"});
    EXPECT_EQ(guide.CurStep(), NewGuideType::story3);
}

TEST_F(Hub, TheGuidesLastStoryLeadsToInspiration) {
    FinishUpTo(4);
    Play({"tap UIHome/BtnOut", "until UIWorld"});
    auto& guide = Module<ModuleGuide>();
    guide.SetCurStep(NewGuideType::story5);
    // Here the map was open before the step was set, so it has to be told by event to bring up the
    // guide.
    EventMgr::FireEvent(EventDef::WorldGuideUpdate);
    Play({"until UIGuide", "tap UIWorld/Place7"});
    SkipStory();
    // The guide allows one way at a time: out of the map first, then inspiration, with creation
    // blocked until its own step is reached.
    Play({"tap UINewPlace", "until UIGuide", "blocked UIWorld/BtnStroy", "tap UIWorld/BtnOut", "wait 0.5",
          "blocked UIHome/BtnCreation", "tap UIHome/BtnInspiration", "until UIInspire"});
    EXPECT_EQ(guide.CurStep(), NewGuideType::creation);
}

}  // namespace
