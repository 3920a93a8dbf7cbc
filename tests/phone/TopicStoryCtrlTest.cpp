/*
 * Plays chat scripts through ModulePhone and checks which events they fire, when, and what is
 * saved. Play files the steps by id, Reply sends the player's answer, and Wait moves the run and
 * the timers on together in small frames. Events are collected in a log that Take empties, so each
 * check sees what happened since the one before. The last test stands apart and covers the height
 * of a chat bubble.
 */
#include <gmock/gmock.h>

#include "data/defs/EventDef.h"
#include "framework/timers/TimerUtils.h"
#include "phone/ModulePhone.h"
#include "phone/chat/ChatBubble.h"
#include "support/data/TestPhone.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kAnn = 1;

TopicCell Line(int step, std::string content, int speaker = kAnn) {
    return {step, speaker, ChatStyle::DIALOG, ChatDir::NPC, std::move(content), {}};
}

// A step at which the script stops until the player replies.
TopicCell Turn(int step) { return {step, 0, ChatStyle::OPTION, ChatDir::SELF, "", {OptionCell{}}}; }

class TopicStoryCtrlTest : public testing::Test {
protected:
    void Play(int topicId, std::initializer_list<TopicCell> steps) {
        ChatScript script;
        for (const TopicCell& step : steps) script[step.id] = step;
        phone.AddStoryCtrl(topicId, script);
    }
    void Reply(int topicId, int step, std::string content) {
        phone.SendUserMessage(topicId,
                              {step, topicId, "me", std::move(content), ChatDir::SELF, ChatStyle::DIALOG});
    }
    // Eighths of a second add up exactly, so each tick falls in a known frame.
    void Wait(float seconds) {
        // A time that is no multiple of 0.125 is rounded up to the next frame: Wait(0.9f) would
        // run eight frames, a full second.
        for (; seconds > 0; seconds -= 0.125f) {
            player.run.Step(0.125f);
            Kestrel::TimerUtils::Update();
        }
    }
    std::vector<std::string> SavedLines(int topicId) const {
        std::vector<std::string> lines;
        for (const auto& [step, message] : store.GetHistoryTopic(topicId)) lines.push_back(message.content);
        return lines;
    }

    TestPlayer player;
    // One contact, Ann, owns both topics 3 and 5. Speaker 99 in the first test is not among the
    // contacts, so that line is saved without a name.
    PhoneManage& store =
        LoadPhone({R"([{"id":1,"name":"Ann","topicids":[3,5],"dynamicIds":[],"voiceIds":[]}])",
                   R"([{"id":3,"npcId":1,"conditions":[]}, {"id":5,"npcId":1,"conditions":[]}])", "", ""});
    ModulePhone phone;
    EventLog events{EventDef::NpcMessage, EventDef::UserMessage, EventDef::MessageComplete};
};

TEST_F(TopicStoryCtrlTest, ShowsALineEachSecondAndSavesAtTheEnd) {
    Play(3, {Line(0, "one"), Line(1, "two", 99)});
    Wait(0.875f);
    EXPECT_THAT(events.Take(), IsEmpty());
    Wait(1.125f);
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::NpcMessage, EventDef::NpcMessage));
    // Both lines have been shown by now, at 1 s and 2 s, but the history is written when the
    // script completes at 3 s.
    EXPECT_THAT(SavedLines(3), IsEmpty());

    Wait(1);
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::MessageComplete));
    EXPECT_EQ(store.GetMessageDataByTopicId(3)->Completed, 1);
    EXPECT_EQ(store.GetHistoryTopic(3).at(0).name, "Ann");
    EXPECT_EQ(store.GetHistoryTopic(3).at(1).name, std::nullopt) << "the speaker is no friend";

    // A completed topic does not play again, even with a new script.
    Play(3, {Line(0, "again")});
    Wait(3);
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(TopicStoryCtrlTest, WaitsForExactlyOneReplyAndThenPausesLonger) {
    Play(3, {Line(0, "well?"), Turn(1), Line(2, "good")});
    Reply(3, 0, "too early");
    Wait(9.75f);
    // The reply sent before the script reached its turn left no trace. UserMessage is the turn
    // announcing itself, and it does so once however long the wait.
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::NpcMessage, EventDef::UserMessage));

    Reply(3, 0, "wrong step");
    Reply(3, 1, "yes");
    Reply(3, 1, "twice");
    Wait(2);
    // The accepted reply is announced as an NpcMessage too. The line after it comes more than 2 s
    // and at most 2.25 s later, where lines otherwise follow a second apart.
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::NpcMessage));
    Wait(0.25f);
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::NpcMessage));
    Wait(1);
    EXPECT_THAT(SavedLines(3), ElementsAre("well?", "yes", "good"));
}

TEST_F(TopicStoryCtrlTest, TwoTopicsKeepToTheirOwnScripts) {
    Play(3, {Line(0, "a"), Line(1, "b"), Line(2, "c")});
    Wait(1);
    Play(5, {Line(0, "x"), Line(1, "y")});
    Wait(6);
    EXPECT_THAT(SavedLines(3), ElementsAre("a", "b", "c"));
    EXPECT_THAT(SavedLines(5), ElementsAre("x", "y"));
}

TEST_F(TopicStoryCtrlTest, AnEmptyScriptEndsAtTheFirstTick) {
    Play(3, {});
    Wait(1);
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::MessageComplete));
    EXPECT_EQ(store.GetMessageDataByTopicId(3)->Completed, 1);
}

TEST(ChatBubbleTest, HeightCountsUtf16UnitsInFractionsOfALine) {
    // At width 300 and size 30 a line holds 10 units. The results fit 30 per line plus 30: three
    // lines give 120. The cat takes two UTF-16 units, so the second text has 5, half a line, and
    // gives 45. The last would be 33 and is raised to the minimum of 46.
    EXPECT_FLOAT_EQ(ChatBubble::GetContentHeight(std::string(30, 'x'), 300, 30, 0), 120);
    EXPECT_FLOAT_EQ(ChatBubble::GetContentHeight("海风写🐱", 300, 30, 0), 45);
    EXPECT_FLOAT_EQ(ChatBubble::GetContentHeight("海", 300, 30, 46), 46);
}

}  // namespace
