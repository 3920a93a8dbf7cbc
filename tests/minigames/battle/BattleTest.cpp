/*
 * Plays battles of one chapter in a running game, from choosing cards to the reward dialog. Each
 * test writes the enemies into the configuration row, starts a run through the real screens and
 * then judges it by prizes won and energy paid. The rows are changed in memory, so a change has to
 * come before the step that reads it. Whether cards are thrown automatically is kept by the battle
 * module and outlasts a battle, and several tests depend on that.
 */
#include <gmock/gmock.h>

#include "data/defs/EventDef.h"
#include "data/util/GameUtil.h"
#include "minigames/battle/ModuleBattle.h"
#include "minigames/battle/UIBattle.h"
#include "minigames/battle/UIBattleCostTips.h"
#include "minigames/battle/UIBattleStart.h"
#include "minigames/battle/UIBattleSuccess.h"
#include "shell/UIUtil.h"
#include "support/data/TestPlayer.h"
#include "support/game/TestMinigame.h"

using namespace StaticConfig;
using testing::ElementsAre;

namespace {

constexpr int kChapter = 4;
constexpr int kCost = 10;
constexpr int kPrize = ItemId::Storykey;

// A chapter that was cleared before, whose every win gives one prize.
class Battle : public testing::Test {
protected:
    Battle() {
        chapter().EnergyCost = kCost;
        chapter().Reward = fmt::format("{},1,|", kPrize);
    }

    static ModuleBattle& battle() { return Module<ModuleBattle>(); }
    static CfgMainlineTypeItem& chapter() { return TestMinigame::Row<CfgMainlineType>(kChapter); }
    int Prizes() const { return game.Amount(kPrize) - prizesAtStart; }
    // Energy is turned into a number of battles, so 20 spent reads as 2. It divides by the
    // constant, not by the chapter's current cost, which one test raises midway.
    int Paid() const { return (energyAtStart - game.Amount(ItemId::Energy)) / kCost; }

    // The three lists are matched by position and separated by semicolons; refills is how often
    // the hand is dealt again.
    static void SetFight(int refills, const char* talents, const char* healths, const char* lines) {
        auto& fight = TestMinigame::Row<CfgMainlineFight>(kChapter);
        fight.RoundNum = refills;
        fight.TargetType = talents;
        fight.TargetHP = healths;
        fight.TargetDesc = lines;
    }
    // Takes the recommended cards, types the length into the dialog for repeated battles and
    // returns once the battle screen is open.
    void StartRun(int length) {
        game.PrepareBattle(kChapter);
        game.Play(fmt::format(R"(
            tap BtnRecommend
            tap BtnContinuous
            until InputField
            tap InputField
            type {}
            tap UIBattleContinuous/BtnSure
            until UIBattleStart)",
                              length));
    }

    TestMinigame game{kChapter};
    // Members are built in order, so both amounts are read after the game has started and before a
    // battle can change them.
    const int prizesAtStart = game.Amount(kPrize);
    const int energyAtStart = game.Amount(ItemId::Energy);
};

}  // namespace

TEST_F(Battle, RecommendsByScoreAndKeepsChosenWorksOutOfTheTabs) {
    game.Play("give 6005 1 \n give 6009 1");
    battle().Recommond();
    EXPECT_THAT(battle().GetUsedItemIds(), ElementsAre(6009, 6005, 6001, 6002, 6003));
    // All five slots are taken, so adding 6004 changes nothing. Removing 6005 leaves a 0 in its
    // slot, and the others do not close up.
    battle().AddUsedItemId(6004);
    battle().RemoveUsedItemId(6005);
    EXPECT_THAT(battle().GetUsedItemIds(), ElementsAre(6009, 0, 6001, 6002, 6003));
    // Only 6005 is back in the tab, since the chosen 6009 and the rest are held out of it or
    // belong elsewhere.
    const auto tab = battle().GetCreatonByType(TalentId::Qinggan);
    ASSERT_EQ(tab.size(), 1u);
    EXPECT_EQ(tab[0].goodsInfo.id, 6005);
}

TEST_F(Battle, SlotCardsSwapOnlyWhenDroppedNearAnotherSlot) {
    game.PrepareBattle(kChapter);
    game.Play(R"(
        tap BtnRecommend
        wait 0.3
        swipe MiddleCenter/BoxBattleItem 432 -110)");
    EXPECT_THAT(battle().GetUsedItemIds(), ElementsAre(6001, 6002, 6003, 6004, 0));
    // The drop at -110 was too far off and changed nothing. This one, at -60, counts as near, and
    // the first and fourth slots trade cards.
    game.Play("swipe MiddleCenter/BoxBattleItem[3] 432 -60");
    EXPECT_THAT(battle().GetUsedItemIds(), ElementsAre(6004, 6002, 6003, 6001, 0));
    game.Play("tap MiddleCenter/BoxBattleItem[3]");
    EXPECT_THAT(battle().GetUsedItemIds(), ElementsAre(6004, 6002, 6003, 0, 0));
}

TEST_F(Battle, TheDailyLimitOutlastsARestartButNotTheDay) {
    const int limit = chapter().BattleMax;
    for (int i = 0; i < limit; ++i) battle().SetBattleTimes(kChapter);
    // Only the beginning is compared, because the saved time differs from run to run.
    EXPECT_THAT(GameUtil::GetUserLocalStorageItem<std::string>("BattleRecord"),
                testing::StartsWith(fmt::format(R"({{"Records":{{"4":{}}},"time":)", limit)));

    // After the new login the count can only be right if it is read back from local storage.
    game.LogInAgain();
    UIMgr::Open<UIBattleCostTips>(&std::as_const(chapter()));
    game.Play(R"(
        until UIBattleCostTips
        tap UIBattleCostTips/BtnSure
        until "今日空白的第一页战斗次数已用完")");
    EXPECT_FALSE(game.Find("UIBattle"));

    game.LogInAgain(24 * 60 * 60);
    EXPECT_EQ(battle().GetBattleTimesByMainlineId(kChapter), 0);
}

TEST_F(Battle, AWinPaysOnceHoweverOftenTheEndIsAsked) {
    SetFight(0, "5", "1", "a");
    StartRun(1);
    // A run is already under way, so another is refused and costs nothing.
    EXPECT_FALSE(UIBattle::StartRun(1));
    EXPECT_EQ(Paid(), 1);
    EventLog events{EventDef::BattleNpcDead, EventDef::BattleAni};
    game.Play("tap btnAuto \n until UIBattleSuccess");
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::BattleNpcDead, EventDef::BattleAni));
    // Invoked and not tapped, so that the dialog on top cannot take the clicks. The wait
    // afterwards gives a second payment time to arrive.
    for (int i = 0; i < 2; ++i) Clickable::Of(game.Find("btnAuto"))->onClick.Invoke();
    EXPECT_TRUE(battle().CheckEnd());
    game.Wait(2);
    EXPECT_EQ(Prizes(), 1);
}

TEST_F(Battle, EveryCardIsThrownOnceAndALostEnemyDoesNotHauntTheNextBattle) {
    SetFight(1, "5;6", "9999;9999", "a;b");
    StartRun(3);
    // Four cards dealt twice, once at the start and once by the single refill, make 8 throws. The
    // health of 9999 keeps either enemy from falling first.
    EventLog throws{EventDef::BattleAni};
    // The switch is worked in mid-throw, and ends up on.
    for (int i = 0; i < 7; ++i) game.Tap("btnAuto");
    game.Until("UIBattleFailure");
    EXPECT_EQ(throws.Take().size(), 8u);
    game.Play("tap UIBattleFailure/Mask \n gone UIBattleStart \n wait 4");
    // The run was to have three battles, but the loss ends it after the first.
    EXPECT_EQ(Paid(), 1);

    // The switch is still on from before, so this battle is won without a tap.
    SetFight(0, "5", "1", "a");
    StartRun(1);
    game.Until("UIBattleSuccess");
}

TEST_F(Battle, TheHandFansOutAndABubbleShowsItsHealthRoundedDown) {
    SetFight(0, "8", "120", "a");
    // The first card is a story work: its bonus comes from the story talent, whatever the enemy's.
    game.Play("level 5 2");
    StartRun(1);
    const auto fan = [] {
        std::vector<float> xs;
        for (const Node* card : Driver::Find("BottomCenter")->Children()) {
            if (card->Name() == "BoxBattleItem") xs.push_back(card->AnchoredPosition().x);
        }
        return xs;
    };
    game.Wait(0.6f);
    // Drawn last, and so on top, is the first card of the hand, on the left.
    EXPECT_THAT(fan(), ElementsAre(150, 50, -50, -150));

    game.Play("drag UIBattleStart/BoxBattleItem[3] BoxBattleBubble \n expect TxtPro 63/120 \n wait 0.6");
    EXPECT_THAT(fan(), ElementsAre(100, 0, -100));
    // The hit leaves 63.84 of 120. The text drops the fraction, but the bar uses it: 63.84 * 212 /
    // 120 is about 112.78, where 63 would give 111.3.
    EXPECT_NEAR(game.Find("ImgPro")->Width(), 63.84f * 212 / 120, 0.01f);
}

TEST_F(Battle, ARunEndsWhenItCannotPay) {
    SetFight(0, "5", "1", "a");
    battle().SetIsAuto(true);
    StartRun(3);
    game.Until("UIBattleSuccess");
    // Raised after the first win, so the second battle is the first that cannot be paid. The wait
    // then shows that none starts later.
    chapter().EnergyCost = 9999;
    game.Play("gone UIBattleSuccess \n gone UIBattleStart 1 \n wait 4");
    EXPECT_EQ(Prizes(), 1);
    EXPECT_EQ(Paid(), 1);
}

TEST_F(Battle, ARunWithoutRewardsGoesOnByItself) {
    SetFight(0, "5", "1", "a");
    // Without a reward there is no dialog to tap away, so both battles must follow each other
    // unaided.
    chapter().Reward = "";
    battle().SetIsAuto(true);
    StartRun(2);
    game.Gone("UIBattleStart");
    EXPECT_EQ(Paid(), 2);
}

TEST_F(Battle, LeavingInMidThrowLandsNothing) {
    SetFight(0, "5", "1", "a");
    for (const float seconds : {0.2f, 0.6f}) {
        // The switch keeps its state between passes, so without this reset the second tap would
        // turn it off and nothing would be thrown.
        battle().SetIsAuto(false);
        StartRun(2);
        game.Tap("btnAuto");
        game.Wait(seconds);
        UIMgr::Close<UIBattleStart>();
        game.Wait(5);
    }
    EXPECT_EQ(Prizes(), 0);
    // Each pass pays for the battle it began, and the second battle of either run never starts.
    EXPECT_EQ(Paid(), 2);
    StartRun(1);
    game.Until("UIBattleSuccess");
}

TEST_F(Battle, TheQuestionAboutLeavingGoesWithTheBattle) {
    // With a health of 200 the battle lasts long enough for the question to open, while the cards
    // go on being thrown behind it until the win.
    SetFight(0, "5", "200", "a");
    StartRun(1);
    game.Play(R"(
        tap btnAuto
        tap UIBattleStart/BtnClose
        until UIAlert
        until UIBattleSuccess
        tap UIBattleSuccess/Mask
        gone UIAlert 1)");
}

TEST_F(Battle, UnsoundRowsAreReportedAndCostNothing) {
    game.PrepareBattle(kChapter);
    game.Tap("BtnRecommend");
    const auto expectRefusal = [&](const char* report) {
        // The capture starts before the tap, so each report belongs to its own attempt. The rows
        // change between attempts without preparing again, so the start has to read them afresh.
        Log::Capture log;
        game.Play("tap BtnStart \n wait 0.5");
        EXPECT_TRUE(log.Has(Log::Level::Error, report)) << report;
        EXPECT_FALSE(UIMgr::IsOpen<UIBattleStart>());
        EXPECT_EQ(Paid(), 0);
    };
    // Two talents with one health cannot be paired.
    SetFight(0, "5;6", "10", "a;b");
    expectRefusal("enemies");
    // The enemies are made sound again first, so that only the reward can be at fault.
    SetFight(0, "5", "10", "a");
    chapter().Reward = "x,|";
    expectRefusal("CfgMainlineType");
}

TEST_F(Battle, TheRewardDialogCentresAFewRewardsAndShowsTheNextOfTheQueue) {
    UIUtil::Open<UIBattleSuccess>(std::vector<GoodsInfo>{{ItemId::Coin, 7}}, RewardType::other);
    // Opened while the first dialog is up, so it waits its turn behind it.
    UIUtil::Open<UIBattleSuccess>(std::vector<GoodsInfo>(5, {ItemId::Coin, 8}), RewardType::other);
    const Node* list = game.Until("UIBattleSuccess/ScrollRect");
    // A single reward, 120 wide, is centred by shifting the list by half of the space left over.
    EXPECT_EQ(list->AnchoredPosition().x, (list->Width() - 120) / 2);
    game.Play(R"(
        sprite Image_04 hdwz
        tap UIBattleSuccess/Mask
        expect UIBattleSuccess/TxtAccount 8)");
    // The same list node now serves the second dialog, and five rewards start at its edge with no
    // shift.
    EXPECT_EQ(list->AnchoredPosition().x, 0);
    game.Play("tap UIBattleSuccess/ScrollRect \n gone UIBattleSuccess");
    EXPECT_EQ(Paid(), 0);
}
