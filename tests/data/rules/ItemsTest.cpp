/*
 * Drives the item, stress, effect and fee rules through ServerHelp and checks them by return
 * value, by the loaded player and by the rows in the save. The fixture gives each test a new
 * player over small tables, so the expected numbers can be worked out from the rows. Event logs
 * are opened after the set-up and so hold only what the calls under test raise.
 */
#include "data/defs/EventDef.h"
#include "data/rules/EffectGoods.h"
#include "data/rules/ItemsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/data/SaveFile.h"
#include "support/data/TestPlayer.h"

using engine::Log::Level;
using testing::ElementsAre;

namespace {

constexpr int kCake = 1, kTowel = 2, kBroken = 3;
constexpr int kMost = std::numeric_limits<int>::max();

struct Items : testing::Test {
    TestPlayer player{{
        {"CfgItemType", R"({"DataInfo": [{"ID": 1001}, {"ID": 1002}, {"ID": 2001}, {"ID": 2002}, {"ID": 2004},
            {"ID": 1, "Type": 3, "EffectType": "101,", "EffectData": "30,"},
            {"ID": 2, "Type": 9, "EffectType": "102,101,201,", "EffectData": "20000,10,2500,"},
            {"ID": 3, "Type": 3, "EffectType": "101,102,", "EffectData": "30,"}]})"},
        {"CfgFoodType", R"({"DataInfo": [{"ID": 1, "ReduceFatEXP": 4, "ReduceBodyEXP": 3}, {"ID": 3}]})"},
        {"CfgSportEvent", R"({"DataInfo": [{"ID": 1, "EnergyCost": 10}]})"},
        {"CfgWeightLevel", R"({"DataInfo": [{"ID": 1, "LimitPresValue": 100}]})"},
    }};
    ItemsManager& items = ServerHelp::GetItemsManager();
};

TEST_F(Items, AnAmountStaysBetweenNothingAndTheMostThatFits) {
    EXPECT_EQ(ServerHelp::AddItem(kCake, -5, player.id)->amount, 0);
    EXPECT_EQ(ServerHelp::AddItem(kCake, 3, player.id)->amount, 3);
    EXPECT_EQ(ServerHelp::AddItem(kCake, -5, player.id)->amount, 0);
    // The sum of these two adds does not fit an int; it has to stop at 2147483647 and not wrap to
    // a negative amount.
    ServerHelp::AddItem(kCake, kMost, player.id);
    EXPECT_EQ(ServerHelp::AddItem(kCake, kMost, player.id)->amount, kMost);
    EXPECT_THAT(QuerySave("SELECT type, amount FROM ItemEntity WHERE itemId = 1"),
                ElementsAre("3|2147483647"));
}

TEST_F(Items, SpendingTakesTheWholeAmountOrNothing) {
    player.SetAmount(kCake, 5);
    EXPECT_FALSE(items.CostItemById(kCake, 6, player.id));
    EXPECT_FALSE(items.CostItemById(kCake, -1, player.id));
    EXPECT_TRUE(items.CostItemById(kCake, 3, player.id));
    // Spending zero succeeds without a row, and the query below shows that it makes none.
    EXPECT_TRUE(items.CostItemById(kTowel, 0, player.id));

    player.Restart();
    EXPECT_EQ(player.Amount(kCake), 2);
    EXPECT_THAT(QuerySave("SELECT id FROM ItemEntity WHERE itemId = 2"), ElementsAre());
}

TEST_F(Items, TheLiveMapShowsEachWriteWithItsTime) {
    const ItemMap& live = ServerHelp::GetItemsByPlayerId(player.id);
    for (int amount : {1, 2}) {
        engine::Clock::Skip(3600);
        ServerHelp::AddItem(kCake, 1, player.id);
        EXPECT_EQ(live.at("1").amount, amount);
        EXPECT_EQ(live.at("1").updateTime, UtcTime::Now());
    }
}

TEST_F(Items, ARowThatIsNotYetLoadedIsRaisedAndNotDoubled) {
    ServerHelp::AddItem({{kCake, 2}, {kCake, 1}}, player.id);
    // The list form has written 2 + 1 to the save but not to the loaded items, so Amount still
    // reads 0. The single add must find that row and raise it to 7.
    EXPECT_EQ(player.Amount(kCake), 0);
    ServerHelp::AddItem(kCake, 4, player.id);
    EXPECT_THAT(QuerySave("SELECT amount FROM ItemEntity WHERE itemId = 1"), ElementsAre("7"));
}

TEST_F(Items, AFaultyRewardListGivesNothing) {
    engine::Log::Capture log;
    // Each list opens with a good pair for five cakes; had one been paid in part, the 50 below
    // would be 55 or more.
    for (const char* faulty : {"1,5,|404,1,|", "1,5,|2,|", "1,5,|2,x,|"}) items.AddRewards(faulty, player.id);
    EXPECT_EQ(ServerHelp::AddItem(404, 1, player.id), nullptr);
    EXPECT_EQ(ServerHelp::AddItem(0, 1, player.id), nullptr);
    EXPECT_EQ(log.Count(Level::Error), 4);

    items.AddRewards("1,50,|2,5,|", player.id);
    EXPECT_EQ(player.Amount(kCake), 50);
    EXPECT_EQ(player.Amount(kTowel), 5);
}

TEST_F(Items, EffectsScaleStressAndExperience) {
    EffectGoods effect;
    EXPECT_EQ(effect.GetPressEffectVal(90), 90);
    effect.SetId(kTowel);
    EXPECT_EQ(effect.GetPressEffectVal(90), 50);
    EXPECT_EQ(effect.GetTalentEffectVal(100, TalentId::Jianzhi), 125);
    EXPECT_EQ(effect.GetTalentEffectVal(100, TalentId::Suxing), 100);
    effect.SetId(kCake);
    // The effect takes off its 30 and does not stop at zero. The lower bound is kept where the
    // stress is changed.
    EXPECT_EQ(effect.GetPressEffectVal(5), -25);
}

TEST_F(Items, StressStaysBetweenNothingAndItsCap) {
    // The rows build on each other: -200 brings 95 to 0, not -105, and kMost must not overflow.
    // After it, a fall of 10 still reads 100, not 90.
    const std::pair<int, int> addedThenHeld[] = {{95, 95}, {-200, 0}, {kMost, 100}, {-10, 100}};
    for (const auto& [added, held] : addedThenHeld) {
        ServerHelp::ExerciseAddPress(added);
        EXPECT_EQ(player.Info().StressValue, held) << added;
    }
}

TEST_F(Items, EatingRelievesStressAndCountsOnlyWhenThereWasFood) {
    player.SetAmount(kCake, 2);
    ServerHelp::ExerciseAddPress(40);
    ServerHelp::DoStoryOptionResult(player.id, {{1, 1, TalentId::Jianzhi, 9}, {1, 1, TalentId::Suxing, 9}});
    EventLog events{EventDef::UpdateUserInfo, EventDef::StressRefresh};

    // The third round finds no cake. It still raises both events, but takes no experience and
    // counts no task: two meals leave Jianzhi 9 - 4 - 4 = 1 and Suxing 9 - 3 - 3 = 3.
    for (int stress : {10, 0, 0}) {
        ServerHelp::UseFoods(kCake, player.id);
        EXPECT_EQ(player.Info().StressValue, stress);
        EXPECT_THAT(events.Take(), ElementsAre(EventDef::UpdateUserInfo, EventDef::StressRefresh));
    }
    EXPECT_EQ(player.Talent(TalentId::Jianzhi).exp, 1);
    EXPECT_EQ(player.Talent(TalentId::Suxing).exp, 3);
    EXPECT_EQ(player.TaskCount(TaskType::useStressItem), 2);
}

TEST_F(Items, FoodWithFaultyEffectsIsNamedAndNotEaten) {
    // Row 3 names two effects and gives a value for one, so the meal must be refused before the
    // food is spent.
    player.SetAmount(kBroken, 1);
    engine::Log::Capture log;
    ServerHelp::UseFoods(kBroken, player.id);
    EXPECT_TRUE(log.Has(Level::Error, "CfgItemType row 3"));
    EXPECT_EQ(player.Amount(kBroken), 1);
}

TEST_F(Items, FeesCountTheirTasksOnlyWhenPaid) {
    player.SetAmount(kTowel, 1);
    player.SetAmount(ItemId::SportEnergy, 19);
    player.SetAmount(ItemId::Diamond, 19);
    EventLog events{EventDef::UpdateUserInfo};

    // Each purse covers one payment and not two: sport energy falls from 19 to 9, short of the
    // next 10. The refused round must leave the balance and the task counts as they were.
    for (bool isPaid : {true, false}) {
        EXPECT_EQ(ServerHelp::UserHelpItem(kTowel), isPaid);
        EXPECT_EQ(ServerHelp::ChangeEnergyByExercise(ItemId::SportEnergy, 1, player.id), isPaid);
        EXPECT_EQ(ServerHelp::ChangeEnergyOrDiamond(ItemId::Diamond, 306, player.id), isPaid);
    }
    EXPECT_EQ(events.Take().size(), 2u);
    EXPECT_EQ(player.Info().SportEnergy, 9);
    EXPECT_EQ(player.TaskCount(TaskType::useHelpItem), 1);
    EXPECT_EQ(player.TaskCount(TaskType::exercise), 1);
}

TEST_F(Items, OnlyTheFirstRenameIsFree) {
    EventLog events{EventDef::UpdateUserInfo};
    ServerHelp::ChangeName(" \u3000");
    ServerHelp::ChangeBirthDay("  ");
    EXPECT_THAT(events.Take(), ElementsAre());

    // The trim has to know the wide space U+3000 as well as the plain one, and must keep the space
    // inside the name.
    ServerHelp::ChangeName("\u3000林 小海 ");
    ServerHelp::ChangeName("no card");
    EXPECT_EQ(events.Take().size(), 2u);
    player.Restart();
    EXPECT_EQ(player.Info().Name, "林 小海");

    // The free rename was used before the restart and does not come back with it, so this one
    // spends the card.
    player.SetAmount(ItemId::ChangeName, 1);
    ServerHelp::ChangeName("card");
    EXPECT_EQ(player.Info().Name, "card");
    EXPECT_EQ(player.Amount(ItemId::ChangeName), 0);
}

}  // namespace
