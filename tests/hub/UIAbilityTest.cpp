/*
 * Plays the ability screen with one manuscript in hand and checks price, level bar, tab sounds and
 * what is spent. The tests prepare coins or experience on the server side first, then open the
 * screen and pick the manuscript where a price matters.
 */
#include <gtest/gtest.h>

#include "hub/goods/ModuleGoods.h"
#include "hub/talent/ModuleTalent.h"
#include "playtest/driver/Driver.h"
#include "shell/Screen.h"
#include "shell/sound/AudioManager.h"
#include "support/game/EnterHome.h"

namespace {

constexpr int kManuscript = 7003;

class UIAbilityTest : public testing::Test {
protected:
    UIAbilityTest() {
        EnterHome(game);
        ServerHelp::AddItem(kManuscript, 1, ServerHelp::CurrentPlayerId());
    }

    void OpenAndPick() {
        game.Tap("UIHome/BtnAbility");
        game.Wait(1);
        // Indices start at 0, so this is the third experience item, the manuscript.
        game.Tap("UIAbility/GoodsItemUI[2]");
    }

    Driver game;
};

TEST_F(UIAbilityTest, AShortPurseShowsInRedAndSpendsNothing) {
    const ModuleGoods& goods = Module<ModuleGoods>();
    // Adds the difference, usually a negative amount, so that exactly one coin is left whatever
    // the player started with.
    ServerHelp::AddItem(ItemId::Coin, 1 - goods.GetAmount(ItemId::Coin), ServerHelp::CurrentPlayerId());
    OpenAndPick();
    EXPECT_EQ(game.Until("UIAbility/Price/TxtCoin")->GetComponent<Text>()->GetColor(), Color::Hex(0xF31811));
    EXPECT_TRUE(game.Until("UIAbility/BtnUpAll")->GetComponent<Image>()->IsGray());

    // The grey button still answers a tap, with a message and without using up the manuscript.
    game.Tap("UIAbility/BtnUpAll");
    game.Until(R"("金币不足！")");
    EXPECT_EQ(goods.GetAmount(kManuscript), 1);

    // Closing drops the pick.
    game.Tap("UIAbility/BtnClose");
    game.Tap("UIHome/BtnAbility");
    EXPECT_EQ(Driver::TextOf(game.Until("UIAbility/Price/TxtCoin")), "0");
}

TEST_F(UIAbilityTest, ATalentAtItsHighestLevelShowsAFullBarAndNoPrice) {
    Module<ModuleTalent>().AddTalentExp(TalentId::Wenbi, 1'000'000, ServerHelp::CurrentPlayerId());
    // An item is picked here too, so the price of 0 comes from the full level and not from an
    // empty pick.
    OpenAndPick();
    game.Tap("UIAbility/BtnWenbi");
    EXPECT_EQ(Driver::TextOf(game.Until("UIAbility/TxtPro")), "已满级");
    EXPECT_EQ(game.Until("UIAbility/ImgPro")->Width(), 384);
    EXPECT_EQ(Driver::TextOf(game.Until("UIAbility/Price/TxtCoin")), "0");
    EXPECT_EQ(Driver::Find("UIAbility/TxtAddLv"), nullptr);
}

TEST_F(UIAbilityTest, BothTabsOfASwitchAreHeardAndTheNewOneIsShown) {
    game.Tap("UIHome/BtnAbility");
    game.Wait(1);
    // Silences what opening the screen has started, so that the pool holds only the sounds of the
    // switch: one from the tab turned off and one from the tab turned on.
    AudioManager::Instance()->StopAllSFX();
    game.Tap("UIAbility/BtnWenbi");
    game.Frames(3);
    EXPECT_EQ(AudioManager::Instance()->SoundFxPool().size(), 2u);
    EXPECT_EQ(Driver::TextOf(game.Until("UIAbility/TxtName")), "文笔");
}

}  // namespace
