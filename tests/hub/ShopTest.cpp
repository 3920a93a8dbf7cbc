#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "hub/goods/GoodsItemUI.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/shop/BoxShopRecItem.h"
#include "hub/shop/ModuleShop.h"
#include "playtest/driver/Driver.h"
#include "support/data/TestPlayer.h"
#include "support/game/EnterHome.h"

namespace {

int Held(int itemId) { return Module<ModuleGoods>().GetAmount(itemId); }

TEST(ModuleShop, ShowsTheGoodsOnlyAfterAPurchaseThatWentThrough) {
    TestPlayer player(TestPlayer::Tables{{"CfgShopType", R"({"DataInfo": [
        {"ID": 1, "Type": 3, "Order": 1, "GoodsItem": 7001, "GoodsNum": 5, "GoodsChance": 10000,
         "WeightLvLimit": 200, "BuyTimes": 9, "CostItem": 1001, "CostItemNum": 150, "DiscountPower": "80,1000,|"}]})"}});
    ModuleShop shop;
    EXPECT_EQ(shop.GetShopDataByType(3).size(), 1u);
    EXPECT_TRUE(shop.GetShopDataByType(4).empty());
    EXPECT_TRUE(shop.GetShopRecData().empty());

    player.SetAmount(ItemId::Coin, 240);
    shop.Buy(1, 3);
    shop.Buy(1, 0);
    shop.Buy(2, 1);
    EXPECT_TRUE(player.rewards.empty());

    shop.Buy(1, 2);
    ASSERT_EQ(player.rewards.size(), 1u);
    EXPECT_EQ(player.rewards[0].goods, (std::vector<GoodsInfo>{{7001, 10}}));
    EXPECT_EQ(player.rewards[0].kind, RewardType::other);
}

TEST(UIShop, TwoTapsInOneFrameBuyOnce) {
    Driver game;
    EnterHome(game);
    const auto tapTwice = [&](std::string_view path) {
        const Ref<Button> button = game.Until(path)->GetComponent<Button>();
        button->onClick.Invoke();
        button->onClick.Invoke();
        game.Tap("UIBattleSuccess");
    };
    game.Tap("UIHome/BtnShop");
    const int coins = Held(ItemId::Coin);
    tapTwice("UIShop/BtnGet");
    EXPECT_EQ(Held(ItemId::Coin), coins + 150);

    game.Tap("UIShop/TgExchange");
    game.Tap(R"(UIShop/"改名卡")");
    ServerHelp::AddItem(ItemId::Diamond, 500, ServerHelp::CurrentPlayerId());
    tapTwice("UIShopTips/BtnSure");
    EXPECT_EQ(Held(ItemId::ChangeName), 1);
}

TEST(UIShop, AGiftCoolsDownBetweenTakesAndRunsOutForTheDay) {
    Driver game;
    EnterHome(game);
    game.Tap("UIHome/BtnShop");
    const int coins = Held(ItemId::Coin);
    for (int take = 1; take <= 3; ++take) {
        game.Tap("UIShop/BtnGet");
        game.Tap("UIBattleSuccess");
        engine::Clock::Skip(170);
        game.Tap("UIShop/BtnGet");
        EXPECT_EQ(Held(ItemId::Coin), coins + take * 150);
        engine::Clock::Skip(10);
        game.Until("UIShop/Box/TxtWorld", 0.1f);
    }
    game.Gone(R"("今日购买次数达到上限")");
    game.Tap("UIShop/BtnGet");
    game.Until(R"("今日购买次数达到上限")");
    EXPECT_EQ(Held(ItemId::Coin), coins + 3 * 150);
    EXPECT_EQ(BoxShopRecItem::FormatTime(125), "2:5");
}

TEST(GoodsItemUI, AnUnknownItemIsReportedAndChangesOnlyTheAmount) {
    Driver game;
    EnterHome(game);
    Node* node = ResMgr::Instantiate("common", "GoodsItemUI", game.Until("UIHome"));
    node->GetComponent<GoodsItemUI>()->SetData({ItemId::Coin, 5});

    Log::Capture log;
    node->GetComponent<GoodsItemUI>()->SetData({-4, 7});
    EXPECT_TRUE(log.Has(Log::Level::Error, "CfgItemType has no row -4"));
    EXPECT_EQ(node->GetComponent<Text>("TxtAccount")->GetText(), "7");
    EXPECT_EQ(node->GetComponent<Image>("ImgIcon")->GetSprite(), ResMgr::GetSprite("item", "item_1001"));
}

}  // namespace
