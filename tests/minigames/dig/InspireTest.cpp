/*
 * Drives the digging screen through taps and compares what the player owns with what the board has
 * stored. The tests cover leaving while a found part is still on its way, a level without a table
 * row, and buying steps with too little or enough money. Rows and stored values are set before the
 * screen opens, because it reads them from there.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/defs/GameDef.h"
#include "engine/platform/Preferences.h"
#include "minigames/dig/DigBoard.h"
#include "minigames/dig/DigStore.h"
#include "shell/Screen.h"
#include "support/game/TestMinigame.h"

using namespace StaticConfig;

TEST(Inspire, LeavingInMidFlightGivesThePartOnceAndStillEndsTheLevel) {
    TestMinigame game;
    game.Row<CfgLegoPartGame>(1).LegoPart = "1:3";
    game.Row<CfgLegoPartGame>(1).LegoPartNum = 1;
    game.Play("tap BtnInspiration \n until UIInspire");
    // A second board loaded from the same store reveals where the screen has buried the part.
    DigBoard stored;
    stored.Load();
    const auto part = stored.Buried().at(0);

    game.Tap(fmt::format("block_{}", part.key - 1));
    EXPECT_EQ(game.Amount(part.itemId), 0);
    // Uncovers the second of the part's two cells; the screen is then closed at once, before the
    // part has arrived. The long wait after reopening would expose a second payment.
    game.Tap(fmt::format("block_{}", part.key));
    game.Play(R"(
        tap UIInspire/BtnClose
        tap BtnInspiration
        until UIInspire
        expect LegoPartNum 1/1
        sprite NextLevel btn_rose
        wait 4)");
    EXPECT_EQ(game.Amount(part.itemId), 1);

    game.LogInAgain();
    game.Play(R"(
        tap BtnInspiration
        until UIInspire
        wait 1
        tap NextLevel
        expect CurrentPass 当前：第2关卡
        sprite NextLevel btn_rose gray)");
}

TEST(Inspire, ALevelWithoutARowIsReportedAndNeitherTakesNorSellsSteps) {
    // With 0 steps a tap would normally offer a purchase; here neither that nor a deduction may
    // happen, since the level cannot be dug.
    for (const int steps : {5, 0}) {
        TestMinigame game;
        game.Row<CfgGameConfig>(GameConfig::kDailyDigSteps).Data = steps;
        engine::Preferences::SetInt(DigStore::kLevel, 9999);
        const Log::Capture log;
        game.Play("tap BtnInspiration \n until UIInspire \n tap block_1 \n until BoxTips \n wait 1");
        EXPECT_TRUE(log.Has(Log::Level::Error, "9999"));
        EXPECT_EQ(engine::Preferences::GetInt(DigStore::kSteps), steps);
        EXPECT_TRUE(game.Find("block_1"));
        EXPECT_FALSE(game.Find("UIPurchaseSteps"));
    }
}

TEST(Inspire, StepsAreBoughtOnceAndOnlyWhenTheyCanBePaid) {
    TestMinigame game;
    game.Row<CfgGameConfig>(GameConfig::kDailyDigSteps).Data = 0;
    game.Row<CfgGameConfig>(GameConfig::kDigStepsBought).Data = 3;
    game.Row<CfgGameConfig>(GameConfig::kDigEnergyPrice).Data = 20;
    game.Row<CfgGameConfig>(GameConfig::kDigDiamondPrice).Data = 9999;
    const int energy = game.Amount(ItemId::Energy);
    game.Play("tap BtnInspiration \n until UIInspire");

    // Both clicks land with no frame between them, so the handler itself must ignore the second.
    const auto tapTwiceAtOnce = [&](const char* path) {
        const Clickable* button = Clickable::Of(game.Until(path));
        button->onClick.Invoke();
        button->onClick.Invoke();
    };
    tapTwiceAtOnce("block_1");
    game.Play(R"(
        until UIPurchaseSteps
        tap BtnDiamondSure
        until "当前草莓晶不足")");
    EXPECT_EQ(game.Find("DiamondText")->GetComponent<Text>()->GetColor(), (Color{1, 0, 0}));
    // One purchase costs 20 energy and gives 3 steps; two would show 40 and 6.
    tapTwiceAtOnce("BtnEnergySure");
    game.Play("gone UIPurchaseSteps \n expect RemainingStep 剩余步数：3 \n until block_1");
    EXPECT_EQ(game.Amount(ItemId::Energy), energy - 20);
}
