/*
 * Checks the arithmetic of talent levels first as pure functions, then through the managers that
 * save it. Experience moves a talent between levels, the levels of two talents set the weight, and
 * the weight sets the stress cap and the avatars. Upgrades turn materials into experience and
 * charge coins for each part of a level that is covered.
 */
#include "data/defs/EventDef.h"
#include "data/rules/TalentRules.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Log.h"
#include "support/data/TestPlayer.h"

using namespace TalentRules;
using testing::ElementsAre;

namespace {

constexpr int kGushi = TalentId::Gushi;
constexpr int kNote = 7001;  // worth 10
constexpr int kBook = 7002;  // worth 100

struct Talents : testing::Test {
    // A CfgExpGroup row holds the cost of reaching its Lv: in group 1, 100 experience and 50 coins
    // lead from level 1 to 2. The groups are mixed in the table, so rows have to be picked by
    // GroupID. CfgGameConfig rows 501 and 502 hold the worth of a note and a book.
    TestPlayer player{{
        {"CfgTalentType", R"({"DataInfo": [{"ID": 1, "ExpGroupID": 1}, {"ID": 2, "ExpGroupID": 1},
            {"ID": 5, "ExpGroupID": 1}, {"ID": 6, "ExpGroupID": 2}]})"},
        {"CfgExpGroup", R"({"DataInfo": [{"ID": 1, "GroupID": 1, "Lv": 2, "Exp": 100, "CoinCost": 50},
            {"ID": 2, "GroupID": 2, "Lv": 4, "Exp": 100, "CoinCost": 200},
            {"ID": 3, "GroupID": 1, "Lv": 3, "Exp": 200, "CoinCost": 80},
            {"ID": 4, "GroupID": 2, "Lv": 5, "Exp": 120, "CoinCost": 300},
            {"ID": 5, "GroupID": 1, "Lv": 4, "Exp": 300, "CoinCost": 90}]})"},
        {"CfgGameConfig", R"({"DataInfo": [{"ID": 501, "Data": 10}, {"ID": 502, "Data": 100}]})"},
        {"CfgWeightLevel",
         R"({"DataInfo": [{"ID": 1, "LimitPresValue": 100}, {"ID": 4, "LimitPresValue": 130}]})"},
        {"CfgWeightImg", R"({"DataInfo": [{"ID": 1, "NeedLevel": 200}, {"ID": 2, "NeedLevel": 199},
            {"ID": 3, "NeedLevel": 198}, {"ID": 4, "NeedLevel": 197}]})"},
    }};

    Progress Of(int talentId) const { return {player.Talent(talentId).lv, player.Talent(talentId).exp}; }
};

TEST_F(Talents, ClimbAndFallThroughTheLevels) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // 20 + 350 is 370; 100 leads to level 2 and 200 to level 3, with 70 left.
    EXPECT_EQ(Gain(kGushi, {1, 20}, 350), (Progress{3, 70}));
    EXPECT_EQ(Gain(kGushi, {1, 20}, 80), (Progress{2, 0}));
    // A negative gain stops at the start of the level, while Lose goes on into the levels below.
    EXPECT_EQ(Gain(kGushi, {2, 20}, -50), (Progress{2, 0}));
    // The top level has no next one to spend on, so experience piles up there and must stop at the
    // largest int.
    EXPECT_EQ(Gain(kGushi, {4, kMost}, kMost), (Progress{4, kMost}));
    // The 70 of level 3 go first; the other 30 come off the 200 of level 2, leaving 170.
    EXPECT_EQ(Lose(kGushi, {3, 70}, 100), (Progress{2, 170}));
    EXPECT_EQ(Lose(kGushi, {3, 70}, 70), (Progress{3, 0}));
    EXPECT_EQ(Lose(kGushi, {3, 70}, 9999), (Progress{1, 0}));
    EXPECT_EQ(FractionalLevel(kGushi, {4, 9999}), 4);
}

TEST_F(Talents, AnUpgradePaysForThePartOfEachLevelThatItCovers) {
    // The first 80 of 250 are 80 percent of a level that costs 50, so 40 coins; the other 170 are
    // 85 percent of one that costs 80, so 68.
    EXPECT_EQ(PreviewUpgrade(kGushi, 1, 20, 250), (Upgrade{1, 108}));
    EXPECT_EQ(PreviewUpgrade(kGushi, 1, 20, 0), (Upgrade{0, 0}));
    EXPECT_EQ(PreviewUpgrade(kGushi, 1, 0, 9999), (Upgrade{3, 220}));
    EXPECT_EQ(PreviewUpgrade(kGushi, 4, 5, 9999), (Upgrade{0, 0}));
    EXPECT_EQ(PreviewUpgrade(TalentId::Wenbi, 3, 40, 50), (Upgrade{0, 100}));
    // 60 of 100 at 200 coins make 120, and the last 10 of 120 at 300 coins make 25.
    EXPECT_EQ(PreviewUpgrade(TalentId::Wenbi, 3, 40, 70), (Upgrade{1, 145}));
}

TEST_F(Talents, WeightSetsTheStressCapAndUnlocksAvatars) {
    WeightManage& talents = ServerHelp::GetWeightManage();
    EXPECT_EQ(talents.GetWeightVal(player.id), 200);
    EXPECT_DOUBLE_EQ(Weight(1, 2), 200 - 0.9072);

    EventLog events{EventDef::UpdateAttr, EventDef::AvatarUnlock};
    talents.AddTalentExp(TalentId::Jianzhi, 450, player.id);
    // 450 experience is 100 + 200 + half of 300, or level 3.5. Those 2.5 levels take off 2.835,
    // which is 1.134 for each.
    EXPECT_DOUBLE_EQ(talents.GetWeightVal(player.id), 197.165);
    EXPECT_EQ(talents.GetMaxStressVal(player.id), 130);

    talents.DoWeightExpChange(player.id);
    // At 197.165 the limits 199 and 198 are met and 197 is not, so avatars 2 and 3 are new.
    EXPECT_THAT(events.Take(),
                ElementsAre(EventDef::UpdateAttr, EventDef::AvatarUnlock, EventDef::AvatarUnlock));
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<int>("unlockAvatar"), 1);

    // Brings the talent back to level 1, and so the weight up again; avatars once unlocked must
    // stay.
    talents.ReduceTalentExp(TalentId::Jianzhi, 400, player.id);
    player.Restart();
    EXPECT_EQ(Of(TalentId::Jianzhi), (Progress{1, 50}));
    EXPECT_THAT(ServerHelp::GetWeightManage().GetUnlockAvataIds(), ElementsAre(1, 2, 3));
}

TEST_F(Talents, TheUpgradeSpendsNothingUnlessThePurseCoversIt) {
    ServerHelp::GetWeightManage().AddTalentExp(kGushi, 20, player.id);
    player.SetAmount(kNote, 5);
    player.SetAmount(kBook, 2);
    // One coin short of the 108 that 250 experience costs from level 1 with 20.
    player.SetAmount(ItemId::Coin, 107);
    // The test gives no 7003, so that pick adds nothing and does not stop the upgrade.
    const std::map<int, int> picks = {{kNote, 5}, {kBook, 2}, {7003, 1}};
    EventLog events{EventDef::UpdateUserInfo, EventDef::AbilityRefresh};

    EXPECT_FALSE(ServerHelp::AddTalentByCostItem(kGushi, picks, player.id));
    EXPECT_EQ(player.Amount(kNote), 5);
    EXPECT_EQ(Of(kGushi), (Progress{1, 20}));

    player.SetAmount(ItemId::Coin, 110);
    EXPECT_TRUE(ServerHelp::AddTalentByCostItem(kGushi, picks, player.id));
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::UpdateUserInfo, EventDef::AbilityRefresh));
    player.Restart();
    EXPECT_EQ(Of(kGushi), (Progress{2, 170}));
    EXPECT_EQ(player.Info().Coin, 2);
    EXPECT_EQ(player.Amount(kNote) + player.Amount(kBook), 0);
    EXPECT_EQ(player.TaskCount(TaskType::abilityLvUp), 1);
}

TEST_F(Talents, MaterialsCanBeFedInOneByOneOrAllAtOnce) {
    player.SetAmount(kNote, 3);
    player.SetAmount(kBook, 1);
    engine::Log::Capture log;
    ServerHelp::AddTalentByCostAll(404, player.id);
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, "CfgTalentType has no row 404"));

    ServerHelp::AddTalentByCostItem(kGushi, kNote, player.id);
    EXPECT_EQ(Of(kGushi), (Progress{1, 10}));
    // The two notes left and the book are worth 120; with the 10 from before, 100 go into level 2
    // and 30 remain. The refused call for talent 404 must have taken none of them.
    ServerHelp::AddTalentByCostAll(kGushi, player.id);
    EXPECT_EQ(Of(kGushi), (Progress{2, 30}));
    EXPECT_EQ(player.Amount(kNote), 0);
}

}  // namespace
