/*
 * Follows the phone's topics, posts and calls from the content files, through the conditions that
 * unlock them, to the progress kept in the local store. The tests load a small phone with
 * LoadPhone, change something through the player or the manager, and then look at the lists, the
 * notices or the saved text. The order of ids matters in most lists, and it rests on the times of
 * unlocking and finishing, so the tests move the clock between steps.
 */
#include <gmock/gmock.h>

#include "data/defs/EventDef.h"
#include "data/defs/GameDef.h"
#include "data/util/GameUtil.h"
#include "engine/core/Json.h"
#include "support/data/TestPhone.h"

using engine::Log::Level;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ann is a star friend, and the shop never becomes a friend. Whatever has conditions waits for Jianzhi 2.
const PhoneContent kContent{
    R"([{"id":1,"name":"Ann","star":1,"topicids":[9,5,3,7,404],"dynamicIds":[20,21,22],"voiceIds":[30]},
        {"id":2,"name":"Shop","npcType":1,"topicids":[],"dynamicIds":[],"voiceIds":[31]}])",
    R"([{"id":3,"npcId":1,"topic":"first","conditions":[]}, {"id":3,"topic":"second","conditions":[]},
        {"id":5,"npcId":1,"conditions":[]}, {"id":7,"npcId":1,"conditions":[]},
        {"id":9,"npcId":1,"conditions":[{"id":5,"val":2}]}])",
    R"([{"id":20,"npcId":1,"conditions":[]}, {"id":21,"npcId":100000,"conditions":[]},
        {"id":22,"npcId":1,"conditions":[{"id":5,"val":2}]}])",
    R"([{"id":30,"npcId":1,"conditions":[{"id":5,"val":2}]}, {"id":31,"npcId":2,"conditions":[]}])"};

template <class Record>
std::vector<int> Ids(const std::vector<const Record*>& records) {
    std::vector<int> ids;
    for (const Record* record : records) ids.push_back(record->id);
    return ids;
}

class PhoneManageTest : public testing::Test {
protected:
    static PhoneManage& Store() { return ServerHelp::GetPhoneManage(); }
    // Looked up on each call, so a test may restart the player and go on using it.
    static const TopicCtrl& AnnsTopics() { return Store().GetAdressCellById(1)->GetTopicCtrl(); }
    std::string Saved(const char* name) const {
        return GameUtil::GetLocalStorageItem<std::string>(player.id + name);
    }
    // Saving a conversation is what completes its topic. The clock moves first, so that topics
    // finished one after the other have different times to be ordered by.
    void Finish(int topicId) {
        player.run.Wait(1);
        Store().SaveMessageCell(topicId,
                                {{0, {0, topicId, "Ann", "hello", ChatDir::NPC, ChatStyle::DIALOG}}});
    }

    TestPlayer player;
};

TEST_F(PhoneManageTest, UnlocksEachItemOnceAsItsConditionsComeToHold) {
    // Has to listen before the load, which already sends notices for whatever has no conditions.
    EventLog notices{EventDef::MessageEventStart, EventDef::VoiceEventStart};
    LoadPhone(kContent);
    EXPECT_THAT(notices.Take(), ElementsAre(5001, 5001, 5001, 5005));
    // Keeps the order of Ann's own list, 9, 5, 3, 7, 404: topic 9 is still locked and no topic has
    // the id 404, so 5, 3, 7 remain.
    EXPECT_THAT(Ids(AnnsTopics().GetUnlockTopics()), ElementsAre(5, 3, 7));
    // Two topics carry the id 3, and the first of them counts.
    EXPECT_EQ(Store().GetTopicById(3)->topic, "first");
    const PhoneTime unlocked = Store().GetMessageDataByTopicId(3)->UnlockedTime;

    // What unlocks from here on gets a later time. That puts post 22 ahead of 20 and makes topic 9
    // the newest.
    player.run.Wait(2);
    player.RaiseTalent(TalentId::Jianzhi, 2);
    EXPECT_THAT(notices.Take(), ElementsAre(5001, 5005));
    // A new check must not stamp again what was unlocked before.
    EXPECT_EQ(Store().GetMessageDataByTopicId(3)->UnlockedTime, unlocked);
    EXPECT_THAT(Ids(Store().GetLstDynamicUpSort()), ElementsAre(22, 20))
        << "newest first, never the player's own";
    EXPECT_THAT(Ids(Store().GetAllVoice(true)), ElementsAre(30, 31));
    EXPECT_EQ(AnnsTopics().GetNewUnlockMessage()->Id, 9);
}

TEST_F(PhoneManageTest, SavesEveryContactButBefriendsOnlyThoseWhoCanBe) {
    LoadPhone(kContent);
    // The shop is in the address list, yet neither friend list below holds it.
    EXPECT_NE(Store().GetAddresItem(2), nullptr);
    EXPECT_THAT(Ids(Store().GetFriendByType(1)), ElementsAre(1));
    EXPECT_THAT(Store().GetFriendByType(0), IsEmpty());
}

TEST_F(PhoneManageTest, TellsCompletedCallsFromMissedOnes) {
    LoadPhone(kContent);
    const VoiceCtrl& calls = Store().GetAdressCellById(2)->GetVoiceCtrl();
    EXPECT_THAT(Ids(calls.GetUnCompleteVoice()), ElementsAre(31));

    // A copy, whose change counts only once it is handed back to SaveVoiceData.
    VoiceData record = *Store().GetVoiceDataById(31);
    record.Completed = 1;
    Store().SaveVoiceData(31, record);
    EXPECT_THAT(Ids(calls.GetCompleteVoice()), ElementsAre(31));
    // A completed call still counts as unlocked. Ann's call 30 is locked all the while, so it is
    // missing from both lists of GetAllVoice below.
    EXPECT_THAT(Ids(calls.GetUnLockVoice()), ElementsAre(31));
    EXPECT_THAT(Store().GetAllVoice(true), IsEmpty());
    EXPECT_THAT(Ids(Store().GetAllVoice(false)), ElementsAre(31));
}

TEST_F(PhoneManageTest, OrdersTopicsByProgress) {
    LoadPhone(kContent);
    EXPECT_EQ(AnnsTopics().GetNewUnlockMessage()->Id, 5) << "equal times go to the one listed first";
    EXPECT_EQ(AnnsTopics().GetNewCompleteMessage(), nullptr);
    EXPECT_THAT(Ids(AnnsTopics().GetHistoryOrder()), ElementsAre(5, 3, 7, 9));

    Finish(3);
    Finish(5);
    EXPECT_EQ(AnnsTopics().GetNewCompleteMessage()->Id, 5);
    EXPECT_THAT(Ids(AnnsTopics().GetUnCompleteTopics()), ElementsAre(7));
    // Open topics come first, then the finished ones from the earliest to the latest, then the
    // locked ones: 7, then 3 and 5, then 9.
    EXPECT_THAT(Ids(AnnsTopics().GetHistoryOrder()), ElementsAre(7, 3, 5, 9));
}

TEST_F(PhoneManageTest, KeepsProgressAcrossARestartUnderItsKeys) {
    LoadPhone(kContent);
    Finish(3);
    const std::string topics = Saved("Topic");
    const engine::Json record = engine::ParseJson(topics)["3"];
    // The time is saved as text that holds milliseconds, and UserId is text as well.
    EXPECT_EQ(record["CompletedTime"], std::to_string(PhoneTime::Now().ms));
    EXPECT_EQ(record["UserId"], "1");
    for (const char* table : {"Adress", "Friend", "Voice", "Dynamic"}) EXPECT_NE(Saved(table), "") << table;
    EXPECT_THAT(GameUtil::GetLocalStorageItem<std::string>("messageCell_" + player.id + "3"),
                testing::HasSubstr("hello"));

    player.Restart(60);
    EventLog notices{EventDef::MessageEventStart, EventDef::VoiceEventStart};
    LoadPhone(kContent);
    // What the saved progress already lists as unlocked is not announced a second time.
    EXPECT_THAT(notices.Take(), IsEmpty());
    // The second load happens at a later time, so an equal text shows that no time was stamped
    // anew.
    EXPECT_EQ(Saved("Topic"), topics);
    EXPECT_THAT(Ids(AnnsTopics().GetCompleteTopics()), ElementsAre(3));
    EXPECT_EQ(Store().GetHistoryTopic(3).at(0).content, "hello");
}

TEST_F(PhoneManageTest, ClearingKeepsConversationsAndATopicMayStillFinish) {
    LoadPhone(kContent);
    Finish(3);
    Store().ClearCache();
    EXPECT_EQ(Saved("Topic"), "{}");
    EXPECT_EQ(Store().GetHistoryTopic(3).size(), 1u);

    // The clearing has removed the record of topic 5, so finishing it must work without one.
    Finish(5);
    EXPECT_THAT(Ids(AnnsTopics().GetCompleteTopics()), ElementsAre(5));
    EXPECT_NE(Store().GetAddresItem(1), nullptr);
    // The check unlocks 3 and 7 afresh. Topic 3 counts as unfinished again although its
    // conversation is still there.
    Store().OnUpdateCondition();
    EXPECT_THAT(Ids(AnnsTopics().GetUnCompleteTopics()), ElementsAre(3, 7));
}

TEST_F(PhoneManageTest, ChecksOnceForEachChangeHoweverOftenItWasLoaded) {
    // Loads the same phone a second time through GetData.
    LoadPhone(kContent).GetData();
    engine::Log::Capture log;
    // Topic 9 does not wait for this talent, so the check runs and leaves it locked, with one log
    // line for it. A second subscription from the second load would give two.
    player.RaiseTalent(TalentId::Suxing, 2);
    EXPECT_EQ(log.Count(Level::Info, "TopicCtrl--------- unlock false9"), 1);
    EXPECT_TRUE(log.Has(Level::Info, R"([{"id":5,"val":2}])"));
}

TEST_F(PhoneManageTest, NamesABrokenContentFileAndLoadsTheRest) {
    // In turn: text that breaks off, an object in place of the list, an entry that is null, one
    // without conditions, and one whose id is text. Each must give one error naming the file and
    // leave Ann without topics, while the posts still load.
    for (const char* topics : {"[{", "{}", "[null]", R"([{"id":3}])", R"([{"id":"3","conditions":[]}])"}) {
        SCOPED_TRACE(topics);
        player.Restart();
        engine::Log::Capture log;
        LoadPhone({kContent.contacts, topics, kContent.posts, kContent.calls});
        EXPECT_EQ(log.Count(Level::Error, "topicInfo"), 1);
        EXPECT_THAT(AnnsTopics().GetTopics(), IsEmpty());
        EXPECT_THAT(Ids(Store().GetLstDynamicUpSort()), ElementsAre(20));
    }
}

TEST_F(PhoneManageTest, ReportsUnreadableProgressAndLeavesItAlone) {
    const std::string damaged = R"({"3":{"Id":3,"UnlockedTime":"soon"}})";
    // Stored before the load, whose reading of UnlockedTime must then fail on a word where a
    // number belongs.
    GameUtil::SetLocalStorageItem(player.id + "Topic", damaged);
    {
        engine::Log::Capture log;
        LoadPhone(kContent);
        // Finishing a topic would normally save the progress; here it must neither replace the
        // damaged text nor report it again.
        Finish(3);
        EXPECT_EQ(log.Count(Level::Error, player.id + "Topic"), 1);
    }
    player.Restart();
    EXPECT_EQ(Saved("Topic"), damaged);
}

}  // namespace
