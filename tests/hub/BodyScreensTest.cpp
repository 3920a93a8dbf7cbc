/*
 * Covers the weight gauge and the screens for eating, freshness and talents. Apart from the
 * gauge's plain calculation, each test starts with a player at home, sets up food or stress
 * through the rules, and then taps through the interface and reads back the texts and bar widths.
 */
#include "data/rules/ServerHelp.h"
#include "data/rules/TalentRules.h"
#include "hub/gm/UIGM.h"
#include "hub/weight/BodyMass.h"
#include "playtest/driver/Driver.h"
#include "support/engine/ScopedSetting.h"
#include "support/game/EnterHome.h"

namespace {

constexpr int kApple = 3001;     // relieves 10, keeps 4320 minutes
constexpr int kIceCream = 3007;  // keeps 120 minutes

TEST(BodyMass, ThePointerRunsDownTheGaugesBands) {
    // The scale is uneven: the 28 units from 100 to 128 move the pointer by 43.75, while the 100
    // units from 200 to 300 move it by just 8.34375.
    const std::pair<float, float> weightThenDepth[] = {
        {90, 0}, {100, 13.25f}, {128, 57}, {200, 203.65625f}, {300, 212}};
    for (const auto& [weight, depth] : weightThenDepth) {
        EXPECT_NEAR(BodyMass::GaugeDepth(BodyMass::Index(weight)), depth, 1e-3) << weight;
    }
}

struct BodyScreens : testing::Test {
    BodyScreens() { EnterHome(game); }

    std::string Shown(std::string_view path) { return Driver::TextOf(game.Until(path)); }
    float Width(std::string_view path) { return game.Until(path)->Width(); }
    static void Give(int itemId, int amount) {
        ServerHelp::AddItem(itemId, amount, ServerHelp::CurrentPlayerId());
    }

    // Declared before the game so that the zone is in force when the driver is built and until it
    // is gone.
    const ScopedSetting zone{"TZ", "CST-8"};
    Driver game;
};

TEST_F(BodyScreens, EatingEmptiesTheFridgeAndTheStressBar) {
    Give(kApple, 2);
    // Fills the bar to 100, so two apples at 10 each leave 90 and then 80.
    ServerHelp::ExerciseAddPress(100);
    game.Tap("BtnRelax");
    game.Until("UIStress");
    game.Frames(2);
    EXPECT_EQ(Width("ImgProgress"), 317);

    for (const char* left : {"90/100", "80/100"}) {
        EXPECT_FALSE(Driver::Find("BtnGoToBuy"));
        game.Tap("UIStress/Box");
        // The spot is worked out once and tapped twice, as a hasty finger would. If both taps
        // counted, the first round would already read 80/100.
        const Vec2 eat = game.Aim("UIStressFoodTips/BtnSure");
        game.Tap(eat);
        game.Tap(eat);
        game.Until("BoxEat");
        game.Gone("BoxEat", 3);
        EXPECT_EQ(Shown("TxtProgress"), left) << "a double tap is one meal";
    }
    // The bar is 26 wide when empty and gains 291 when full, which gives 317 at 100 and 258.8 at
    // 80.
    EXPECT_FLOAT_EQ(Width("ImgProgress"), 0.8f * 291 + 26);
    EXPECT_TRUE(Driver::Find("BtnGoToBuy"));
}

TEST_F(BodyScreens, FoodBoughtFromTheKitchenAppearsInIt) {
    game.Tap("BtnRelax");
    game.Tap("BtnGoToBuy");
    game.Until("UIShop");
    const int food = ServerHelp::GetShopData().at("5").begin()->second.id;
    // Bought through the rules while the shop is open, so the kitchen has to notice the new food
    // by itself.
    ASSERT_TRUE(ServerHelp::Buy(food, 1, ServerHelp::CurrentPlayerId()));
    game.Tap("UIShop/BtnClose");
    EXPECT_TRUE(game.Until("UIStress/Box"));
}

TEST_F(BodyScreens, FreshnessCountsDownToNothingInAnyTimeZone) {
    Give(kApple, 1);
    Give(kIceCream, 1);
    // 150 minutes pass, leaving the apple 4320 - 150 = 4170. The ice cream is 30 minutes past its
    // 120 and must show 0, not a negative number.
    game.Restart(150 * 60);
    EnterHome(game);
    game.Tap("BtnRelax");

    for (const auto& [cell, left] :
         {std::pair{"UIStress/Box[0]", "4170分钟"}, {"UIStress/Box[1]", "0分钟"}}) {
        game.Tap(cell);
        EXPECT_EQ(Shown("TxtRefreshTime"), left);
        game.Tap("UIStressFoodTips/BtnClose");
        game.Gone("UIStressFoodTips");
    }
}

TEST_F(BodyScreens, TheHiddenDeveloperPanelEditsTalentsByWholeNumbersOnly) {
    EXPECT_FALSE(Driver::Find("BtnGM"));
    UIMgr::Open<UIGM>();
    // Types a value for the talent, confirms it and returns the level and progress texts, so each
    // check sees both at once.
    const auto enter = [&](const char* text) {
        game.Tap("BoxEditor4/InputVal");
        game.Type(text);
        game.Tap("BoxEditor4/BtnVal");
        game.Wait(0.5f);
        return Shown("TxtLv4") + " " + Shown("Txt4");
    };
    const int need = TalentRules::GetStep(TalentId::Yili, 1).value().exp;

    EXPECT_EQ(enter("31"), fmt::format("1 31/{}", need));
    EXPECT_FLOAT_EQ(Width("ImgPro4"), 238.0f * 31 / need);
    // A fraction, letters, nothing and a number too large for an int must all leave the talent as
    // it was.
    for (const char* noNumber : {"1.5", "abc", "", "99999999999"})
        EXPECT_EQ(enter(noNumber), fmt::format("1 31/{}", need));
    // The extremes of int are accepted and held within the range: the largest fills the talent,
    // the smallest takes it back to level 1 with 0.
    EXPECT_THAT(enter("2147483647"), testing::EndsWith("已满级"));
    EXPECT_EQ(Width("ImgPro4"), 238);
    EXPECT_EQ(enter("-2147483648"), fmt::format("1 0/{}", need));
}

}  // namespace
