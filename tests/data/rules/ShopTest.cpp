/*
 * Covers the stocking of shops, the times at which they restock, and purchases. GetShopData draws
 * a row for each slot and notes the stock and the time of the restock in the player's local store;
 * Buy then sells only what is stocked. The tests fix the clock and rely on repeatable rolls, so
 * draws and prices can be checked exactly.
 */
#include "data/defs/EventDef.h"
#include "data/rules/ShopManage.h"
#include "data/util/GameUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/data/TestPlayer.h"

using testing::ElementsAre;

namespace {

constexpr int kHour = 3600;
constexpr int kNote = 7001;

// The first rolls of a run are 2512, 5451 and so on, whichever shop takes them.
struct Shop : testing::Test {
    // The clock starts at 13:30, inside the window from 12 to 14 of shop 3 and the long windows of
    // shops 1 and 5, so the first look stocks all three. A new player weighs 200, which a
    // WeightLvLimit of 200 admits.
    TestPlayer player{
        {
            {"CfgShopSet", R"({"DataInfo": [{"ID": 3, "RefreshTime": "0,12,", "EffectiveTime": 2},
            {"ID": 5, "RefreshTime": "0,", "EffectiveTime": 23}, {"ID": 1, "RefreshTime": "0,", "EffectiveTime": 23}]})"},
            {"CfgShopType", R"({"DataInfo": [
            {"ID": 21, "Type": 3, "Order": 2, "GoodsChance": 3000, "WeightLvLimit": 200, "GoodsItem": 7001},
            {"ID": 22, "Type": 3, "Order": 2, "GoodsChance": 7000, "WeightLvLimit": 200},
            {"ID": 11, "Type": 3, "Order": 1, "GoodsChance": 3000, "WeightLvLimit": 200, "GoodsItem": 7001,
             "GoodsNum": 2, "CostItem": 1001, "CostItemNum": 15, "DiscountPower": "80,1000,|"},
            {"ID": 12, "Type": 3, "Order": 1, "GoodsChance": 7000, "WeightLvLimit": 200},
            {"ID": 32, "Type": 3, "Order": 3, "GoodsChance": 0, "WeightLvLimit": 200},
            {"ID": 31, "Type": 3, "Order": 3, "GoodsChance": 10000, "WeightLvLimit": 199},
            {"ID": 41, "Type": 3, "Order": 4, "GoodsChance": 1, "WeightLvLimit": 200},
            {"ID": 51, "Type": 5, "Order": 1, "GoodsChance": 10000, "WeightLvLimit": 200, "GoodsItem": 3001,
             "GoodsNum": 1, "CostItem": 1001, "CostItemNum": 65536},
            {"ID": 61, "Type": 1, "Order": 1, "GoodsChance": 10000, "WeightLvLimit": 200, "GoodsItem": 7002,
             "GoodsNum": 1, "CostItem": 1002, "CostItemNum": 999}]})"},
        },
        {.virtualClockMs = engine::Clock::FromLocal({2026, 5, 5, 13, 30})}};

    static ShopItem FirstSlot() { return ServerHelp::GetShopData().at("3").at("1"); }
};

TEST_F(Shop, EachSlotGoesToTheFirstAdmittedRowThatReachesTheRoll) {
    std::vector<int> drawn;
    for (const auto& [order, slot] : ServerHelp::GetShopData().at("3")) drawn.push_back(slot.id);
    // The first roll, 2512, is within the 3000 of row 11. Row 22 is reached by a roll above the
    // 3000 of row 21. Order 4 stays empty, as its only row has a chance of 1.
    EXPECT_THAT(drawn, ElementsAre(11, 22, 32));

    // Shop 3 comes first in the stored text because it does so in CfgShopSet, not by its number.
    EXPECT_THAT(GameUtil::GetUserLocalStorageItem<std::string>("shopdata"),
                testing::StartsWith(
                    R"({"3":{"1":{"type":3,"order":1,"id":11,"discount":80,"buyNumber":0,"buyTime":0},)"));
    // A stamp is the day of the month times 100 plus the hour of the restock: 512 is the 5th at
    // 12.
    EXPECT_EQ((GameUtil::GetUserLocalStorageItem<std::map<int, int>>("time")),
              (std::map<int, int>{{1, 500}, {3, 512}, {5, 500}}));
}

TEST_F(Shop, ARefreshIsDueOnceInsideItsWindow) {
    const int hours[] = {0, 12};
    // With refreshes at 0 and 12 that last 2 hours, 511 is too early, 514 is the last hour that
    // still counts, and 515 is too late. A stamp equal to the window's own means that it was used
    // already.
    EXPECT_EQ(ShopManage::BeRefresh(511, 500, hours, 2), std::nullopt);
    EXPECT_EQ(ShopManage::BeRefresh(514, 500, hours, 2), 512);
    EXPECT_EQ(ShopManage::BeRefresh(514, 512, hours, 2), std::nullopt);
    EXPECT_EQ(ShopManage::BeRefresh(515, 500, hours, 2), std::nullopt);
    EXPECT_EQ(ShopManage::BeRefresh(514, 512, hours, 24), 500) << "overlapping windows take turns";
}

TEST_F(Shop, DiscountsAreDrawnByTheirChances) {
    int cheap = 0;
    for (int i = 0; i < 2000; ++i) cheap += ShopManage::GetDiscount("80,300,|100,700,|") == 80;
    // A chance of 300 in 1000 gives 600 of 2000 draws; the margin of 80 is nearly four standard
    // deviations.
    EXPECT_NEAR(cheap, 600, 80);
    EXPECT_EQ(ShopManage::GetDiscount(""), 100);
}

TEST_F(Shop, APurchaseIsNotedUntilTheNextRestock) {
    player.SetAmount(ItemId::Coin, 40);
    ServerHelp::GetShopData();
    EventLog events{EventDef::UpdateUserInfo, EventDef::ShopRefresh};
    const std::int64_t now = engine::Clock::NowMs();

    // At 80 percent the price of 15 becomes 12, so three cost 36 of the 40 coins. Each brings two
    // notes.
    EXPECT_TRUE(ServerHelp::Buy(11, 3, player.id));
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::UpdateUserInfo, EventDef::ShopRefresh));

    player.Restart(kHour);
    EXPECT_EQ(player.Info().Coin, 4);
    EXPECT_EQ(player.Amount(kNote), 6);
    EXPECT_EQ(FirstSlot().buyNumber, 3);
    EXPECT_EQ(FirstSlot().buyTime, now);

    // This moves the clock from 14:30 past midnight, into the next window of shop 3, and the
    // restock clears the purchase.
    player.Restart(10 * kHour);
    EXPECT_EQ(FirstSlot().buyNumber, 0);
}

// Either note, kept in memory only, would restock the shops and give the gift again at every start.
TEST_F(Shop, AnUnreadableStockOrStampsAreReplacedAtTheirFirstWriteSoTheyGiveADayOnceMoreAtMost) {
    constexpr int kGift = 61;
    ServerHelp::GetShopData();
    ASSERT_TRUE(ServerHelp::Buy(kGift, 1, player.id));
    for (const char* note : {"time", "shopdata"}) {
        SCOPED_TRACE(note);
        GameUtil::SetUserLocalStorageItem(note, "{broken");
        engine::Log::Capture log;
        int taken = 0;
        // The screen offers the gift while it has not been taken since the last restock.
        for (int start = 0; start < 3; ++start) {
            player.Restart();
            if (ServerHelp::GetShopData().at("1").at("1").buyNumber == 0)
                taken += ServerHelp::Buy(kGift, 1, player.id);
        }
        // The first start replaces the broken note and restocks; the next two read what it wrote
        // and offer no gift. One gift before the loop and one for each note make the 3 below.
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(log.Count(engine::Log::Level::Error, player.id + note), 1);
    }
    EXPECT_EQ(player.Amount(7002), 3);
}

TEST_F(Shop, ARefusedPurchaseChangesNothing) {
    player.SetAmount(ItemId::Coin, 35);
    EXPECT_FALSE(ServerHelp::Buy(11, 1, player.id)) << "nothing is stocked yet";
    ServerHelp::GetShopData();
    EventLog events{EventDef::UpdateUserInfo, EventDef::ShopRefresh};

    // Three of row 11 cost 36, one coin too many. For row 51, 65536 times 65536 is 2 to the 32nd,
    // which would wrap to a price of 0 in 32 bits. Row 21 exists but was not drawn into its slot.
    const std::pair<int, int> refused[] = {{11, 3}, {11, 0}, {11, -1}, {51, 65536}, {21, 1}, {404, 1}};
    for (const auto& [id, count] : refused)
        EXPECT_FALSE(ServerHelp::Buy(id, count, player.id)) << id << " " << count;

    EXPECT_THAT(events.Take(), ElementsAre());
    EXPECT_EQ(player.Info().Coin, 35);
    EXPECT_EQ(player.Amount(kNote), 0);
    EXPECT_EQ(player.TaskCount(TaskType::shopping), 0);
}

TEST_F(Shop, RecommendedGoodsAreFreeAndFoodCountsTwice) {
    player.SetAmount(ItemId::Coin, 65536);
    const int diamonds = player.Info().Diamond;
    ServerHelp::GetShopData();

    // Row 61 asks for 999 of item 1002, but goods of shop 1 are given without taking the price. It
    // still counts as shopping.
    EXPECT_TRUE(ServerHelp::Buy(61, 1, player.id));
    EXPECT_TRUE(ServerHelp::Buy(51, 1, player.id));
    EXPECT_EQ(player.Info().Diamond, diamonds);
    EXPECT_EQ(player.TaskCount(TaskType::buyFood), 1);
    EXPECT_EQ(player.TaskCount(TaskType::shopping), 2);
}

}  // namespace
