/*
 * Checks that the listed screens can really be shown. A hook on the game's frames walks the
 * visible nodes at intervals and gathers the class names of the screens it meets in one set. The
 * first test lets the bot play a day, taps through the side paths and compares the set with the
 * first list; the second opens the remaining screens directly. When a test ends, the fixture also
 * requires that no error was logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Scene.h"
#include "hub/gm/UIGM.h"
#include "hub/home/UICommon.h"
#include "phone/calls/UICallFriend.h"
#include "shell/dialogs/BareScreens.h"
#include "shell/dialogs/UIMessageBox.h"
#include "shell/dialogs/UIRankUp.h"
#include "shell/dialogs/UIToast.h"
#include "support/game/EnterHome.h"
#include "support/game/bot/Bot.h"

namespace {

// Compared exactly with what the first test meets, so a screen that newly turns up in play fails
// it until it is listed here.
constexpr const char* kMetInPlay[] = {
    "UIAbility",        "UIAlert",           "UIAvataEdit",     "UIBattle",          "UIBattleContinuous",
    "UIBattleCostTips", "UIBattleFailure",   "UIBattleStart",   "UIBattleSuccess",   "UIBirthdayEdit",
    "UICreation",       "UIDailyTask",       "UIExercise",      "UIExerciseDetail",  "UIExerciseHelp",
    "UIExercisePlay",   "UIGetItemWay",      "UIGuide",         "UIHistory",         "UIHome",
    "UIInspire",        "UIIntroduction",    "UILogin",         "UIMainLine",        "UIMainLineCondition",
    "UINameEdit",       "UINewCreationTips", "UINewPlace",      "UIPhone",           "UIPlaceItem",
    "UIPlayerInfo",     "UIPrivacy",         "UIPurchaseSteps", "UIReduceWeightAni", "UIShop",
    "UIShopTips",       "UIStoryPlay",       "UIStoryRewiew",   "UIStress",          "UIStressFoodTips",
    "UITopic",          "UIUnlockOption",    "UIWeight",        "UIWorld",           "UIWorldSelection"};
constexpr const char* kNeverOpened[] = {"UICallFriend", "UICommon", "UIGM",   "UIItemNpc", "UIMessageBox",
                                        "UIRankUp",     "UIRoot",   "UITest", "UIToast"};
// 45 and 9 names make 54. A name dropped from one list without being added to the other stops the
// build.
static_assert(std::size(kMetInPlay) + std::size(kNeverOpened) == 54);

// Notes the class of every screen that is shown.
struct EveryScreen : testing::Test {
    EveryScreen() {
        // The frame count lives in the lambda itself, hence mutable. Looking on each twentieth
        // frame means that a screen shown more briefly can be missed.
        game.aroundFrame = [this, frame = 0](const Action& step) mutable {
            step();
            if (++frame % 20 == 0) NoteScreens(engine::Scene::Root());
        };
    }

    ~EveryScreen() override { EXPECT_EQ(log.Count(Log::Level::Error) + log.Count(Log::Level::Unhandled), 0); }

    void NoteScreens(const Node* below) {
        for (const Node* node : below->Children()) {
            // A hidden node hides its whole branch, so its children are skipped too.
            if (!node->IsShown()) continue;
            // Dereferencing the pointer makes typeid give the screen's own class instead of
            // UIBase. The walk goes on below a screen, since others may sit inside it.
            if (const auto* screen = node->FindComponent<UIBase>())
                seen.insert(engine::TypeName(typeid(*screen)));
            NoteScreens(node);
        }
    }

    void TapThrough(std::initializer_list<const char*> paths) {
        for (const char* path : paths) bot.errands.hands.Tap(path);
    }

    template <class Screen, class... Values>
    void Show(Values... values) {
        UIMgr::Open<Screen>(values...);
        // Has to span at least 20 frames, or the hook may not look while the screen is open.
        game.Wait(1);
        UIMgr::Close<Screen>();
    }

    Log::Capture log;
    Driver game;
    Bot bot{game};
    std::set<std::string> seen;
};

TEST_F(EveryScreen, ThatTheGameOpensCanBeReachedOnTheFirstDay) {
    bot.PlayVisit();

    // The corners that lie off the way to the ending.
    TapThrough({"UIHome/BtnHead", "BtnBirthdayEdit", "UIBirthdayEdit/BtnClose", "BtnNameEdit",
                "UINameEdit/BtnClose", "UIPlayerInfo/BtnClose"});
    TapThrough({"UIHome/BtnWeight", "BtnAvata", "UIAvataEdit/BtnClose", "BtnBMI", "UIIntroduction/BtnClose",
                "UIWeight/BtnClose"});
    TapThrough({"UIHome/BtnChat", "ItemChat", "BtnHistory", "UIHistory/BtnClose", "UITopic/BtnClose",
                "UIPhone/BtnClose"});
    // The step after the last finished one answers with its conditions instead of a story.
    bot.errands.PickFromChapters(Errands::Progress() + 1);
    TapThrough({"UIMainLineCondition/BtnClose", "UIMainLine/BtnClose"});

    // A story read again, as far as the choice that was not taken.
    bot.errands.PickFromChapters(2);
    // On auto the story runs on by itself until the choice appears.
    TapThrough({"UIStoryPlay/BtnAuto"});
    game.Until("BtnOption2", 300);
    TapThrough({"BtnOption2", "UIUnlockOption/BtnClose", "BtnReview", "UIStoryRewiew/BtnClose",
                "UIStoryPlay/BtnClose", "UIMainLine/BtnClose"});

    // A battle with a single work, after second thoughts about leaving it.
    bot.Sleep();
    bot.errands.Start();
    bot.errands.PickFromChapters(4);
    TapThrough({"UIBattleCostTips/GoodsItemUI", "UIGetItemWay/BtnClose", "UIBattleCostTips/BtnSure",
                "UIBattle/BoxItem", "UIBattle/BtnStart"});
    // Closing the battle asks for confirmation. Closing that question too, rather than agreeing,
    // keeps the battle going for the fight below.
    TapThrough({"UIBattleStart/btnAuto", "UIBattleStart/BtnClose", "UIAlert/BtnClose"});
    bot.errands.Fight(true);
    // Leaves the hook time to note the screen that the fight ends on.
    game.Wait(1);

    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(kMetInPlay));
}

TEST_F(EveryScreen, ThatTheGameNeverOpensComesFromItsTemplateToo) {
    EnterHome(game);
    Show<UICallFriend>();
    Show<UICommon>();
    Show<UIGM>();
    Show<UIItemNpc>();
    Show<UIMessageBox>(std::string("你好"));
    Show<UIRankUp>();
    Show<UIRoot>();
    Show<UITest>();
    Show<UIToast>(ToastType::OK, std::string("你好"), Action(), Action());
    // A superset is enough, as home and whatever else is up get noted as well.
    EXPECT_THAT(seen, testing::IsSupersetOf(kNeverOpened));
}

}  // namespace
