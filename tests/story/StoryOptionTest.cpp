/*
 * Plays a small tale with a two-way choice and checks what an option demands, pays and records,
 * and which lines follow it. Offer opens the tale and stops once the options accept taps; the test
 * taps one, and ReadTheRest collects the lines up to the end. Choices and items are kept through
 * ServerHelp, so a second Offer in the same test meets the record of the first. That is how the
 * tests reach resumed and locked choices.
 */
#include <gmock/gmock.h>

#include "data/config/GameConfig.h"
#include "data/defs/GameDef.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/StoryManage.h"
#include "shell/Screen.h"
#include "story/options/UIUnlockOption.h"
#include "story/script/StoryData.h"
#include "support/game/TestStory.h"

using testing::ElementsAre;

namespace {

struct StoryOption : testing::Test, TestStory {
    // The choices are offered at step 2, whose background is slow to fade out. The branches have high ids.
    void Offer(const std::string& params1, const std::string& params2) {
        ComeToTheChoice(params1, params2);
        // The options ignore taps for a moment after they appear, so a test that taps them at once
        // has to wait this out.
        Wait(0.4f);
    }
    void ComeToTheChoice(const std::string& params1, const std::string& params2) {
        const auto branch = [](const char* identy) {
            return Says("丙", {identy}, fmt::format(R"("identy": "{}", "parentIdenty": "ask")", identy));
        };
        // The first option lists b, x, a: no step is called x, and the order differs from the ids,
        // so reading "b" and then "a" shows that the list is followed and unknown names are
        // skipped. The params strings are pasted between brackets, so an empty one gives an empty
        // list and several are joined with commas.
        OpenText(Tale({{2, Says("甲", {"选吧"},
                                fmt::format(R"("identy": "ask",
                            "bgs": {{"bg": {{"src": "Texture/Bg/park_dawn.png", "active": 1, "hide": "fadeOut"}}}},
                            "option": {{"isOpen": true, "text1": "左", "text2": "右", "storyIds1": ["b", "x", "a"],
                                        "storyIds2": ["c"], "params1": [{}], "params2": [{}]}})",
                                            params1, params2))},
                       {3, Says("乙", {"之后"})},
                       {20, branch("a")},
                       {21, branch("b")},
                       {22, branch("c")}}));
        ReadUntil([] { return Find("Template5"); });
    }
    std::vector<std::string> ReadTheRest() {
        std::vector<std::string> lines;
        std::string last = Line();
        ReadUntil([&] {
            // exchange stores the current line and returns the one seen before, so a line is added
            // once, when it first appears. Blank lines and the line already on show at the start
            // are left out.
            if (std::exchange(last, Line()) != Line() && !last.empty()) lines.push_back(last);
            return !IsPlaying();
        });
        return lines;
    }

    // In these tests type 0 states a condition and type 1 a change made on choosing; table 0 goes
    // with item ids and table 1 with talent ids.
    static std::string Param(int type, int table, int id, int value) {
        return fmt::format(R"({{"type": {}, "table": {}, "id": {}, "value": {}}})", type, table, id, value);
    }
    static std::vector<int> Recorded() {
        return ServerHelp::GetStoryManage().GetRecorded(ServerHelp::CurrentPlayerId(), "ask");
    }
    static int Amount(int itemId) { return ServerHelp::GetItemsManager().GetAmount(itemId); }
    static void SetAmount(int itemId, int amount) {
        // AddItem works with a difference, which may be negative: going from 10 to 0 adds -10.
        ServerHelp::AddItem(itemId, amount - Amount(itemId), ServerHelp::CurrentPlayerId());
    }
};

TEST_F(StoryOption, AChoiceIsTakenOncePerShowing) {
    SetAmount(ItemId::Coin, 0);
    Offer(Param(1, 0, ItemId::Coin, 5), Param(1, 0, ItemId::Coin, 700));
    EXPECT_FALSE(Find("ImgLock1") || Find("ImgLock2"));
    Tap("BtnOption1");
    // Neither the repeated tap nor the one on the other option may count, so the coins end at 5
    // and not at 10 or 705.
    Tap("BtnOption1");
    Tap("BtnOption2");
    EXPECT_THAT(ReadTheRest(), ElementsAre("b", "a", "之后"));
    // A taken option leaves two numbers, its own and that plus 10: 1 and 11 here, 2 and 12 for the
    // other.
    EXPECT_THAT(Recorded(), ElementsAre(1, 11));
    EXPECT_EQ(Amount(ItemId::Coin), 5);
}

TEST_F(StoryOption, TheChoicesLetTheTapsOfAQuickReaderPassForAMoment) {
    ComeToTheChoice(Param(1, 0, ItemId::Coin, 5), Param(1, 0, ItemId::Coin, 7));
    // The point is taken once and tapped directly, as a reader's finger would keep hitting the
    // same place.
    const engine::Vec2 first = Middle(Find("BtnOption1"));
    for (int tap = 0; tap < 3; ++tap) {
        Tap(first);
        Wait(0.1f);
    }
    EXPECT_TRUE(Recorded().empty());
    ASSERT_TRUE(Find("Template5"));

    // The three taps fell within the first 0.3 s and did nothing. By about 0.6 s the options
    // accept a tap.
    Wait(0.3f);
    Tap(Middle(Find("BtnOption2")));
    EXPECT_THAT(ReadTheRest(), ElementsAre("c", "之后"));
    EXPECT_THAT(Recorded(), ElementsAre(2, 12));
}

TEST_F(StoryOption, LeavingInsideABranchComesBackToTheChoice) {
    SetAmount(ItemId::Coin, 10);
    // The option demands 10 coins and also takes them, so the player has 0 left after choosing and
    // would fail the condition if it were checked again.
    const std::string params = Param(0, 0, ItemId::Coin, 10) + "," + Param(1, 0, ItemId::Coin, -10);
    Offer(params, "");
    Tap("BtnOption1");
    ReadUpTo("a");
    // Inside the branch the story still stands at the choice: step 2 is up for review and no line
    // counts as read.
    EXPECT_THAT(StoryData::GetInstance().GetReviewIds(), ElementsAre(2));
    EXPECT_THAT(StoryData::GetInstance().GetReadDialogData(), ElementsAre());
    Tap("UIStoryPlay/BtnClose");

    // The choice was paid for, so its condition is not asked again.
    Offer(params, "");
    Tap("BtnOption1");
    EXPECT_THAT(ReadTheRest(), ElementsAre("b", "a", "之后"));
    // Closing in the middle of the branch is not a completion; only the second reading is.
    EXPECT_EQ(completed, 1);
}

TEST_F(StoryOption, UnmetConditionsAreListedAndRecordNothing) {
    // Of the four conditions two are listed, the item and Wenbi at 9. The Gushi condition is met
    // and the entry for table 7 gets no line, so the numbering runs 1, 2 over what is listed.
    Offer(Param(0, 0, 3012, 2) + "," + Param(0, 1, TalentId::Gushi, 1) + "," + Param(0, 7, 1, 99) + "," +
              Param(0, 1, TalentId::Wenbi, 9),
          "");
    Tap("BtnOption1");
    EXPECT_EQ(TextOf(Until("UIAlert/TxtDes")), "1：暖心小火锅需要拥有个2\n2：文笔等级需要达到9\n");
    EXPECT_THAT(Recorded(), ElementsAre());

    Tap("UIAlert/BtnSure");
    Tap("BtnOption2");
    EXPECT_THAT(ReadTheRest(), ElementsAre("c", "之后"));
}

TEST_F(StoryOption, TheOtherChoiceIsOpenedWithKeys) {
    const int price = GameConfig::Get(GameConfig::kOptionKeyPrice);
    const std::string reward = Param(1, 0, ItemId::Diamond, 3);
    SetAmount(ItemId::Diamond, 0);
    // One key short, so the first attempt to unlock has to fail.
    SetAmount(ItemId::Storykey, price - 1);
    Offer(reward, "");
    Tap("BtnOption2");
    ReadTheRest();

    Offer(reward, "");
    // The option taken earlier stays open on the second showing; only the other one is locked.
    EXPECT_FALSE(Find("ImgLock2"));
    Tap("BtnOption1");
    EXPECT_EQ(Until("TxtCost")->GetComponent<Text>()->GetColor(), Color::Hex(0xCA1C00));
    Tap("BtnDiamondSure");
    // With too few keys the confirm button leads to UIGetItemWay, and the record keeps only the
    // first choice.
    Tap("UIGetItemWay/BtnClose");
    EXPECT_THAT(Recorded(), ElementsAre(2, 12));

    // One key more than the price, so exactly 1 must be left after paying.
    SetAmount(ItemId::Storykey, price + 1);
    Tap("BtnDiamondSure");
    EXPECT_TRUE(Find("\"解锁成功\""));
    EXPECT_EQ(Amount(ItemId::Storykey), 1);
    // Held as a Ref because the lock is read again after its fade: alpha is 1 right after
    // unlocking and 0 once 2.1 s have passed.
    const Ref<Image> lock = Find("ImgLock1")->GetComponent<Image>();
    EXPECT_EQ(lock->GetColor().a, 1);
    Wait(2.1f);
    EXPECT_EQ(lock->GetColor().a, 0);

    Tap("BtnOption1");
    EXPECT_THAT(ReadTheRest(), ElementsAre("b", "a", "之后"));
    // The new choice is appended behind the old one, and its diamonds are paid when it is taken.
    EXPECT_THAT(Recorded(), ElementsAre(2, 12, 1, 11));
    EXPECT_EQ(Amount(ItemId::Diamond), 3);
}

TEST_F(StoryOption, AnUnlockThatCannotBeRecordedSpendsNothingAndSaysNothing) {
    const int price = GameConfig::Get(GameConfig::kOptionKeyPrice);
    SetAmount(ItemId::Storykey, price);
    StoryManage& choices = ServerHelp::GetStoryManage();
    StoryOptionEntity damaged = choices.GetStoryOptionEntity(ServerHelp::CurrentPlayerId());
    // The array is never closed, so the record cannot be parsed and the unlock cannot be added to
    // it.
    damaged.record = "{\"ask\": [2";
    choices.UpdateOptionEntity(damaged);

    Log::Capture log;
    UIMgr::Open<UIUnlockOption>(1, std::string("ask"));
    Tap("BtnDiamondSure");
    EXPECT_FALSE(Find("\"解锁成功\""));
    Gone("UIUnlockOption");
    // The keys must all still be there: paying may not take effect unless the unlock has been
    // recorded.
    EXPECT_EQ(Amount(ItemId::Storykey), price);
    EXPECT_GT(log.Count(Log::Level::Error), 0);
}

TEST_F(StoryOption, EachRewardHasATipThatComesAndGoes) {
    Offer(Param(1, 0, ItemId::Coin, -4) + "," + Param(1, 1, TalentId::Gushi, 1), "");
    Tap("BtnOption1");
    Wait(1.2f);
    // The two tips share x = -101 and stand 120 apart, the item at 258 and the talent at 138.
    EXPECT_EQ(Find("BoxStoryItemTip1")->AnchoredPosition(), (Vec2{-101, 258}));
    EXPECT_EQ(TextOf(Find("BoxStoryItemTip1/TxtVal")), "-4");
    EXPECT_EQ(Find("BoxStoryItemTip1/TxtVal")->GetComponent<Text>()->GetColor(), Color::Hex(0xFF8181));
    EXPECT_EQ(Find("BoxStoryTalentTip1")->AnchoredPosition(), (Vec2{-101, 138}));
    EXPECT_EQ(TextOf(Find("BoxStoryTalentTip1/TxtVal")), "+1");
    EXPECT_GT(Find("ImgPro")->Width(), 0);
    // After 2.4 s in all both tips are gone, and their nodes have been removed from TipsRight.
    Wait(1.2f);
    EXPECT_EQ(Find("TipsRight")->ChildCount(), 0);
}

}  // namespace
