/*
 * Buys from the shop, first through its module and then by playing the real screens. Most tests
 * note the amount held, act through the driver and compare it afterwards, which shows a gift paid
 * twice or not at all. Cooldowns are passed by skipping the engine clock, not by waiting. The
 * video tests share a fixture that stops with the advert open, and each ends that advert in its
 * own way.
 */
#include <gtest/gtest.h>

#include "data/defs/EventDef.h"
#include "engine/core/Clock.h"
#include "hub/goods/GoodsItemUI.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/shop/BoxShopRecItem.h"
#include "hub/shop/ModuleShop.h"
#include "kits/local/UIAdvertPlaceholder.h"
#include "playtest/driver/Driver.h"
#include "shell/widgets/ClickEvent.h"
#include "support/game/EnterHome.h"

namespace {

int Held(int itemId) { return Module<ModuleGoods>().GetAmount(itemId); }

TEST(ModuleShop, ShowsTheGoodsOnlyAfterAPurchaseThatWentThrough) {
    Driver game;
    EnterHome(game);
    std::vector<std::vector<GoodsInfo>> shown;
    // Records each reward that would be shown, so an empty list means that no purchase reached
    // that point.
    ServerHelp::Hooks().showReward = [&](const auto& goods, RewardType) { shown.push_back(goods); };
    ModuleShop& shop = Module<ModuleShop>();
    EXPECT_TRUE(shop.GetShopDataByType(99).empty());

    const auto* good = shop.GetCfgById(shop.GetShopDataByType(ShopType::kFirstExchange).at(0).id);
    // Refused are a count that is too large, a count of zero and an ID without a row.
    shop.Buy(good->ID, 1000);
    shop.Buy(good->ID, 0);
    shop.Buy(-1, 1);
    EXPECT_TRUE(shown.empty());

    shop.Buy(good->ID, 2);
    ASSERT_EQ(shown.size(), 1u);
    // Two pieces come as one entry with the amounts multiplied, not as two entries.
    EXPECT_EQ(shown[0], (std::vector<GoodsInfo>{{good->GoodsItem, 2 * good->GoodsNum}}));
}

TEST(UIShop, TwoTapsInOneFrameBuyOnce) {
    Driver game;
    EnterHome(game);
    const auto tapTwice = [&](std::string_view path) {
        // Invoking the click directly leaves no frame between the two, so the second arrives
        // before the screen can react to the first.
        const Ref<Button> button = game.Until(path)->GetComponent<Button>();
        button->onClick.Invoke();
        button->onClick.Invoke();
        game.Tap("UIBattleSuccess");
    };
    game.Tap("UIHome/BtnShop");
    const int coins = Held(ItemId::Coin);
    tapTwice("UIShop/BtnGet");
    // One gift is 150 coins; a second take would show as 300.
    EXPECT_EQ(Held(ItemId::Coin), coins + 150);

    game.Tap("UIShop/TgExchange");
    game.Tap(R"(UIShop/"改名卡")");
    ServerHelp::AddItem(ItemId::Diamond, 500, ServerHelp::CurrentPlayerId());
    tapTwice("UIShopTips/BtnSure");
    // An exact 1 relies on the player starting without this item.
    EXPECT_EQ(Held(ItemId::ChangeName), 1);
}

TEST(UIShop, AGiftCoolsDownBetweenTakesAndRunsOutForTheDay) {
    Driver game;
    EnterHome(game);
    game.Tap("UIHome/BtnShop");
    const int coins = Held(ItemId::Coin);
    // In each round the second tap comes 170 after the take and must add nothing. Another 10
    // completes the cooldown of 180, and TxtWorld shows again. The totals are 150, 300 and 450
    // above the start.
    for (int take = 1; take <= 3; ++take) {
        game.Tap("UIShop/BtnGet");
        game.Tap("UIBattleSuccess");
        engine::Clock::Skip(170);
        game.Tap("UIShop/BtnGet");
        EXPECT_EQ(Held(ItemId::Coin), coins + take * 150);
        engine::Clock::Skip(10);
        game.Until("UIShop/Box/TxtWorld", 0.1f);
    }
    // The message must be absent first, so that the one found below can only come from the fourth
    // tap.
    game.Gone(R"("今日购买次数达到上限")");
    game.Tap("UIShop/BtnGet");
    game.Until(R"("今日购买次数达到上限")");
    EXPECT_EQ(Held(ItemId::Coin), coins + 3 * 150);
    // 125 is 2 * 60 + 5, and the seconds are not padded with a zero.
    EXPECT_EQ(BoxShopRecItem::FormatTime(125), "2:5");
}

TEST(UIShop, ACellsSwipeScrollsTheGridAndItsTapBuys) {
    Driver game;
    EnterHome(game);
    game.Tap("UIHome/BtnShop");
    EXPECT_TRUE(game.Until("UIShop/ScrollRectItemList1/Box")->FindComponent<ClickEvent>());
    game.Tap("UIShop/TgExchange");
    const Node* cell = game.Until("UIShop/ScrollRectItemList2/Box");
    EXPECT_TRUE(cell->FindComponent<ClickEvent>());

    // Twice the goods, which do not all fit.
    ShopSlots& items = const_cast<ShopStock&>(Module<ModuleShop>().GetShopData())["3"];
    // The count is taken before the loop because the loop itself lengthens items. With six goods,
    // "1" would be copied to "7" and "6" to "12".
    for (int order = 1, count = static_cast<int>(items.size()); order <= count; ++order) {
        items[std::to_string(count + order)] = items[std::to_string(order)];
    }
    // The stock was changed directly, so the open page has to be told by hand.
    EventMgr::FireEvent(EventDef::ShopRefresh);
    const Ref<ListView> grid = game.Until("UIShop/ScrollRectItemList2")->GetComponent<ListView>();
    game.Frames();
    // Without this much room to scroll, the check of the offset below would fail for a reason
    // unrelated to the swipe.
    ASSERT_GT(grid->MaxOffset(), 100);
    const Vec2 from = Driver::Middle(game.Until("UIShop/ScrollRectItemList2/Box"));
    // The drag starts in the middle of a cell, so the press lands on the cell before the grid can
    // scroll. It has to move the grid and must not open the purchase dialog.
    game.Drag(from, from + Vec2{0, 200});
    game.Wait(1);
    EXPECT_GT(grid->Offset(), 100);
    EXPECT_FALSE(Driver::Find("UIShopTips"));

    // A plain tap must still work after the swipe.
    game.Tap("UIShop/ScrollRectItemList2/Box[4]");
    game.Until("UIShopTips");
}

// The gift of the second recommended shop: ten diamonds for a video, three times a day, five minutes apart.
class VideoGift : public testing::Test {
protected:
    // Leaves the advert open and its gift not yet given. The diamonds are read before the advert
    // starts, so the tests can compare against them.
    VideoGift() {
        EnterHome(game);
        game.Tap("UIHome/BtnShop");
        diamonds = Held(ItemId::Diamond);
        game.Tap("UIShop/BtnGet[1]");
        game.Until("UIAdvertPlaceholder");
    }

    Driver game;
    int diamonds = 0;
};

TEST_F(VideoGift, TakesNoSecondVideoWhileItsRewardIsOnTheWay) {
    const Ref<Button> get = game.Until("UIShop/BtnGet[1]")->GetComponent<Button>();
    game.Tap("UIAdvertPlaceholder/BtnClose");
    // Quick taps before the reward comes: they would find the next video loaded and show it.
    for (int frame = 0; frame < 12 && !Driver::Find("UIAdvertPlaceholder"); ++frame) {
        get->onClick.Invoke();
        game.Frames();
    }
    // The loop stops as soon as a second advert appears, so it is still open here whichever frame
    // brought it.
    EXPECT_FALSE(Driver::Find("UIAdvertPlaceholder"));
    game.Tap("UIBattleSuccess");
    EXPECT_EQ(Held(ItemId::Diamond), diamonds + 10);
}

TEST_F(VideoGift, IsGivenOnlyIfItCanStillBeHadWhenTheVideoCloses) {
    // Taken meanwhile, which starts its cooldown.
    ServerHelp::Buy(201, 1, ServerHelp::CurrentPlayerId());
    // The gift is cooling down when the advert closes. The ten diamonds come from the direct
    // purchase alone; a gift for the video as well would make twenty.
    game.Tap("UIAdvertPlaceholder/BtnClose");
    game.Wait(1);
    EXPECT_FALSE(Driver::Find("UIBattleSuccess"));
    EXPECT_EQ(Held(ItemId::Diamond), diamonds + 10);
}

// As a video that the advert kit cannot play: its card goes, and it is never closed.
TEST_F(VideoGift, AVideoThatNeverClosesLeavesTheGiftToTheNextOne) {
    UIMgr::Close<UIAdvertPlaceholder>();
    const Ref<Button> get = game.Until("UIShop/BtnGet[1]")->GetComponent<Button>();
    // The first press finds no advert ready and only brings the message.
    get->onClick.Invoke();
    game.Until(R"("广告暂未准备好，请稍候再试。")");
    ASSERT_TRUE(game.WaitFor([&] {
        // WaitFor repeats the press until one of them opens an advert.
        get->onClick.Invoke();
        return Driver::Find("UIAdvertPlaceholder") != nullptr;
    })) << "another video is loaded";
    game.Tap("UIAdvertPlaceholder/BtnClose");
    game.Tap("UIBattleSuccess");
    // Two adverts were started but only one was closed, so only one gift is due.
    EXPECT_EQ(Held(ItemId::Diamond), diamonds + 10);
}

TEST(GoodsItemUI, AnUnknownItemIsReportedAndChangesOnlyTheAmount) {
    Driver game;
    EnterHome(game);
    Node* node = ResMgr::Instantiate("common", "GoodsItemUI", game.Until("UIHome"));
    // A known item first gives the node an icon, which the unknown one must leave in place.
    node->GetComponent<GoodsItemUI>()->SetData({ItemId::Coin, 5});

    // Starts after the valid call, so the error found can only belong to item -4.
    Log::Capture log;
    node->GetComponent<GoodsItemUI>()->SetData({-4, 7});
    EXPECT_TRUE(log.Has(Log::Level::Error, "CfgItemType has no row -4"));
    EXPECT_EQ(node->GetComponent<Text>("TxtAccount")->GetText(), "7");
    EXPECT_EQ(node->GetComponent<Image>("ImgIcon")->GetSprite(), ResMgr::GetSprite("item", "item_1001"));
}

}  // namespace
