/*
 * Drives the phone's screens inside the whole running game: message banners, call banners, praise
 * in the feed and scripts that cannot be parsed. Each test logs in through EnterHome, triggers
 * something by an event or a level command, then reads node texts and positions after timed waits.
 * The waits add up over a test, so changing one shifts the moments checked after it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/UIPhone.h"
#include "phone/chat/UITopic.h"
#include "playtest/driver/Script.h"
#include "support/game/EnterHome.h"

namespace fs = std::filesystem;
using engine::Log::Level;

namespace {

constexpr int kXiaoman = 1;
constexpr int kFirstTopic = 101;

// The whole game on a copy of its content, whose phone files a test may damage before it logs in.
class PhoneScreensTest : public testing::Test {
protected:
    static engine::RunOptions OnCopyOfContent(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(engine::Paths::BuiltContent())) {
            const fs::path copy = folder / entry.path().filename();
            // Phone files are really copied, because Damage writes into them and through a link
            // would reach the built content. The rest is linked to spare the copying.
            if (copy.filename() == "Phone") {
                fs::copy(entry, copy, fs::copy_options::recursive);
            } else {
                fs::create_symlink(entry, copy);
            }
        }
        engine::RunOptions options;
        options.contentFolder = folder;
        return options;
    }

    void Damage(const std::string& file) const { engine::WriteFile(content.Path() + "/Phone/" + file, "[{"); }
    static float BannerY(int index) {
        return Driver::Find(fmt::format("ItemMsgTips[{}]", index))->AnchoredPosition().y;
    }

    // The folder must be declared before the game: the game's initializer fills it and starts from
    // it, and the reverse order of destruction keeps it on disk until the game has gone.
    engine::TempFolder content;
    Driver game{OnCopyOfContent(content.Path())};
};

TEST_F(PhoneScreensTest, MessageBannersStackMoveUpAndGo) {
    EnterHome(game);
    EventMgr::FireEvent(EventDef::MessageEventStart, TopicItem::Sample());
    game.Wait(3);
    EventMgr::FireEvent(EventDef::MessageEventStart, TopicItem::Sample());
    game.Wait(1.9f);
    // About 4.9 s after the first event and 1.9 s after the second, the later banner hangs one
    // banner height plus 10 below. By 6.9 s it has moved up to 0 while both are still found, and
    // by 8.1 s one is left.
    EXPECT_NEAR(BannerY(0), 0, 0.1);
    EXPECT_NEAR(BannerY(1), -(Driver::Find("ItemMsgTips")->Height() + 10), 0.1);

    game.Wait(2);
    EXPECT_NEAR(BannerY(1), 0, 0.1);
    game.Wait(1.2f);
    EXPECT_FALSE(Driver::Find("ItemMsgTips[1]"));

    // The sample belongs to no contact.
    game.Tap("ItemMsgTips");
    EXPECT_EQ(Driver::TextOf(game.Until("UITopic/TextTitle")), "");
    game.Gone("ItemMsgTips", 3.1f);
}

TEST_F(PhoneScreensTest, ASecondBannerOpensItsOwnContactOverTheFirstOnes) {
    EnterHome(game);
    Script(game).Execute("level 1 4");
    game.Wait(0.5f);
    game.Tap("ItemMsgTips");
    EXPECT_EQ(Driver::TextOf(game.Until("UITopic/TextTitle")), "夏小满");
    // The first contact's topic is already open here, so the second tap has to replace its title
    // and lines with those of the other contact.
    game.Tap("ItemMsgTips[1]");
    EXPECT_EQ(Driver::TextOf(game.Until("UITopic/TextTitle")), "桂婆婆");
    EXPECT_EQ(Driver::TextOf(game.Until("ItemChatLeft/TextContent")), "丫头 吃饭了没有");
}

TEST_F(PhoneScreensTest, ASecondCallTakesTheBannerAndRingsItsFullTime) {
    EnterHome(game);
    EventMgr::FireEvent(EventDef::VoiceEventStart, VoiceItem{});
    EXPECT_EQ(Driver::TextOf(Driver::Find("ItemVoiceTips/TextName")), "测试角色名称");
    game.Wait(9);
    // At 250 the banner has slid away but its node still exists, and the next call takes it over
    // before it is removed.
    EXPECT_NEAR(Driver::Find("ItemVoiceTips")->AnchoredPosition().y, 250, 0.1);

    VoiceItem call;
    call.npcId = kXiaoman;
    EventMgr::FireEvent(EventDef::VoiceEventStart, call);
    // The second call starts 9 s after the first. It is still down 7.9 s later, still found after
    // 10.9 s and gone soon after. An end counted from the first call would cut it off about 2 s
    // in.
    game.Wait(7.9f);
    EXPECT_EQ(Driver::TextOf(Driver::Find("ItemVoiceTips/TextName")), "夏小满");
    EXPECT_NEAR(Driver::Find("ItemVoiceTips")->AnchoredPosition().y, 0, 0.1);
    game.Wait(3);
    EXPECT_TRUE(Driver::Find("ItemVoiceTips"));
    game.Gone("ItemVoiceTips", 0.3f);
}

TEST_F(PhoneScreensTest, PraiseShowsThePlayersNameOnceAndAsItWasTyped) {
    const auto openFeed = [this] {
        UIMgr::Open<UIPhone>();
        game.Tap("ToggleDyna");
        game.Until("BoxDyna/List")->GetComponent<engine::ScrollRect>()->ScrollToEnd();
    };
    const auto names = [] { return Driver::TextOf(Driver::Find("TextPraise")); };
    EnterHome(game);
    ServerHelp::ChangeName("<b>海");
    Script(game).Execute("level 1 2");
    openFeed();
    game.Tap("TogglePraise");
    // A repeated tap must neither add the name again nor take it away, and the same holds after
    // the restart below. The name contains a markup tag to show that it is printed as typed.
    game.Tap(Driver::Middle(Driver::Find("TogglePraise")));
    EXPECT_EQ(names(), "\t\t<b>海、桂婆婆、阿澈");

    game.Restart();
    EnterHome(game);
    openFeed();
    game.Tap(Driver::Middle(Driver::Find("TogglePraise")));
    EXPECT_EQ(names(), "\t\t<b>海、桂婆婆、阿澈");
}

TEST_F(PhoneScreensTest, BrokenScriptsAreNamedAndCostNoProgress) {
    Damage("Story/topicStory101.json");
    Damage("Dynamic/dynamic_1.json");
    EnterHome(game);
    Script(game).Execute("level 1 2");

    // Capturing starts after the login and the level command, so the counts below cover what
    // opening the two screens reports: one error for each damaged file. The topic must stay
    // uncompleted although its screen was open for 3 s.
    engine::Log::Capture log;
    UIMgr::Open<UIPhone>();
    game.Tap("ToggleDyna");
    game.Until("ItemDyna/Picture");
    EXPECT_FALSE(Driver::Find("ItemDyna/BoxReply"));
    UIMgr::Open<UITopic>(kXiaoman, false);
    game.Wait(3);

    EXPECT_EQ(log.Count(Level::Error, "dynamic_1.json"), 1);
    EXPECT_EQ(log.Count(Level::Error, "topicStory101.json"), 1);
    EXPECT_EQ(ServerHelp::GetPhoneManage().GetMessageDataByTopicId(kFirstTopic)->Completed, 0);
}

}  // namespace
