#include <gtest/gtest.h>

#include <ranges>

#include "data/config/Tables.h"
#include "data/rules/ConditoinManage.h"
#include "data/rules/TableCells.h"
#include "data/rules/TalentRules.h"
#include "data/rules/WeightManage.h"
#include "support/data/TestPlayer.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr int kFreeGiftShop = 1, kItemShop = 3, kGearShop = 4, kFoodShop = 5;
constexpr int kTowel = 9001;

// The level of the writing talents that each fight is balanced for.
const std::map<int, int> kFightLevels = {{4, 1}, {7, 4}, {9, 8}, {12, 12}, {14, 16}};

// Someone who comes once a day, lets the exercises play themselves, and never watches a video. Exercises and
// fights are settled here by their tables; everything else goes through the real rules.
class DailyVisitor : public TestPlayer {
public:
    void Visit() {
        exercises = 0;
        run.Wait(2);
        Buy(kFreeGiftShop, ItemId::Coin);
        Buy(kItemShop, ItemId::SportEnergy);
        if (Buy(kGearShop, kTowel)) ServerHelp::UserHelpItem(kTowel);
        do {
            Study();
            ServerHelp::GetAllTaskReward(id);
        } while (Advance() || Exercise() || ReplayFight() || BuyMaterial());
    }

    int exercises = 0;

    bool Advance() {
        const int next = Info().Mainline + 1;
        if (!ServerHelp::GetMainlineData().contains(next)) return false;
        if (!kFightLevels.contains(next)) {
            ServerHelp::CompleteMainline(next, id);
            return true;
        }
        return Talent(Weakest(TalentId::Gushi, TalentId::Luoji)).lv >= kFightLevels.at(next) && Fight(next);
    }

    // The last exercise in the table that is open, affordable and trains the weaker of stamina and willpower.
    bool Exercise() {
        const int talent = Weakest(TalentId::Tineng, TalentId::Yili);
        for (const auto& sport : Config::GetDataInfo<CfgSportEvent>() | std::views::reverse) {
            const auto gains = TableCells::Pairs(sport.AddTalentValue, {}).value();
            if (!std::map(gains.begin(), gains.end()).contains(talent)) continue;
            if (!ServerHelp::CheckConditionFulfil(sport.Condition) || !Relax()) continue;
            if (!ServerHelp::ChangeEnergyByExercise(ItemId::SportEnergy, sport.ID, id)) continue;

            for (const auto& [trained, exp] : gains)
                ServerHelp::GetWeightManage().AddTalentExp(trained, exp, id);
            ServerHelp::ExerciseAddPress(sport.PresValue);
            ServerHelp::GetConditoinManage().UpdateValue(0, ConditionType::Weight, id);
            ++exercises;
            return true;
        }
        return false;
    }

    // What the exercise screens show beside the sport energy.
    int SportEnergyCap() const {
        return Config::GetItem<CfgSportsEnergy>(Talent(TalentId::Tineng).lv)->LimitValue;
    }

private:
    bool Buy(int shop, int itemId) {
        for (const auto& [order, slot] : ShopSlots(ServerHelp::GetShopData().at(std::to_string(shop)))) {
            const auto* good = Config::GetItem<CfgShopType>(slot.id);
            if (good->GoodsItem == itemId && slot.buyNumber < good->BuyTimes)
                return ServerHelp::Buy(slot.id, 1, id);
        }
        return false;
    }

    // Only with what is left over once tomorrow's food and exercise are provided for.
    bool BuyMaterial() {
        if (Amount(ItemId::Coin) < 800) return false;
        return Buy(kItemShop, 7002) || (Amount(ItemId::Diamond) > 40 && Buy(kItemShop, 7003));
    }

    int Weakest(int first, int last) const {
        const auto gathered = [this](int talent) { return std::pair(Talent(talent).lv, Talent(talent).exp); };
        return std::ranges::min(std::views::iota(first, last + 1), {}, gathered);
    }

    void Study() {
        for (int material : TalentRules::kMaterials) {
            while (Amount(material) > 0 &&
                   ServerHelp::AddTalentByCostItem(Weakest(TalentId::Gushi, TalentId::Luoji), {{material, 1}},
                                                   id)) {
            }
        }
    }

    bool Fight(int step) {
        if (!ServerHelp::CostEnemyEnterBattle(step, id)) return false;
        ServerHelp::CompleteMainline(step, id);
        return true;
    }

    // One run at the latest fight won; the rest of the energy is left for the dig.
    bool ReplayFight() {
        const auto ahead = kFightLevels.upper_bound(Info().Mainline);
        if (ahead == kFightLevels.begin()) return false;
        const int step = std::prev(ahead)->first;
        return TaskCount(TaskType::battle) < Config::GetItem<CfgMainlineType>(step)->BattleMax && Fight(step);
    }

    bool Relax() {
        if (Info().StressValue < ServerHelp::GetWeightManage().GetMaxStressVal(id)) return true;
        for (const auto& food : Config::GetDataInfo<CfgFoodType>()) {
            if (Amount(food.ID) == 0 && !Buy(kFoodShop, food.ID)) continue;
            ServerHelp::UseFoods(food.ID, id);
            return true;
        }
        return false;
    }
};

TEST(Economy, TheFirstVisitIsLongAndTheEndingComesInAboutAWeekOfShortOnes) {
    DailyVisitor player;
    const int ending = std::ssize(Config::GetDataInfo<CfgMainlineType>());
    player.Visit();
    // At about a minute each, these and the first stories, fight and dig fill a good half hour.
    EXPECT_GE(player.exercises, 18);
    EXPECT_GE(player.Info().Mainline, 5);

    int days = 1;
    while (player.Info().Mainline < ending && days < 20) {
        player.Restart(kDay);
        player.Visit();
        ++days;
        EXPECT_LE(player.exercises, 18) << "day " << days;
        EXPECT_LT(player.Amount(ItemId::SportEnergy), 10)
            << "stress that food cannot lift stops day " << days;
    }
    EXPECT_GE(days, 6);
    EXPECT_LE(days, 8);
}

TEST(Economy, ANewPlayersSportEnergyNeverShowsAboveItsCapThroughTheGuideAndTheFirstExercises) {
    DailyVisitor player;
    const auto expectWithinCap = [&player](const char* when) {
        EXPECT_LE(player.Amount(ItemId::SportEnergy), player.SportEnergyCap())
            << when << ", after main line " << player.Info().Mainline << " and " << player.exercises
            << " exercises";
    };
    expectWithinCap("at the start");
    // The guide's order: two stories, the first exercise, then the next three steps of the main line.
    for (int step = 1; step <= 2; ++step) ASSERT_TRUE(player.Advance());
    expectWithinCap("on the first visit to the exercises");
    ASSERT_TRUE(player.Exercise());
    expectWithinCap("after the guide's exercise");
    for (int step = 3; step <= 5; ++step) {
        ASSERT_TRUE(player.Advance());
        expectWithinCap("in the guide");
    }
    // Then at about a minute each, as long as the energy lasts, taking every step that opens.
    while (player.Advance() || player.Exercise()) {
        player.run.Wait(60);
        expectWithinCap("playing on");
    }
    EXPECT_GE(player.exercises, 10);
}

}  // namespace
