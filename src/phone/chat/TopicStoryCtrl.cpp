/*
 * Plays a script by a timer that looks once a second whether the last pause is over. The next
 * step's number is the count of messages in dictCompMsg, so storing a line or a reply is what
 * moves the story on. A step with options halts the player until SendUserMessage answers it, and a
 * number that the script lacks ends the topic and saves the conversation. InitStoryScript must
 * come before Start, as the timer's name contains the topic id.
 */
#include "phone/chat/TopicStoryCtrl.h"

#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Random.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerUtils.h"

using namespace Kestrel;

namespace {

constexpr float kTickSeconds = 1;

// The least and the most milliseconds until the next step.
struct Pause {
    float least, most;
};
constexpr Pause kAfterLine{600, 800};
constexpr Pause kAfterReply{1500, 1800};

}  // namespace

void TopicStoryCtrl::InitStoryScript(int topicId, ChatScript script) {
    dictScript = std::move(script);
    nTopicId = topicId;
    bComplete = false;
}

void TopicStoryCtrl::Start() {
    bStart = true;
    bComplete = false;
    const auto tick = [self = engine::Ref(this)] {
        if (self) self->OnUpdate();
    };
    TimerUtils::StartTimer(TimerName(), kTickSeconds, tick, kForever);
}

void TopicStoryCtrl::SendUserMessage(const MessageCell& data) {
    if (!bPause || data.id != GetStoryId()) return;
    bPause = false;
    UpdateNextTime(ChatDir::SELF);
    SendMessage(data);
}

void TopicStoryCtrl::OnUpdate() {
    // A pause ends at the first tick after it: a line said at 0 ms with a pause of 700 is followed
    // at about 1000.
    if (!bStart || bPause || lNextTime >= PhoneTime::Now()) return;
    UpdateNextTime(ChatDir::NPC);
    OnNextStep();
}

void TopicStoryCtrl::OnNextStep() {
    // Steps have to be numbered from 0 without gaps. With three messages stored, step 3 is looked
    // up, and if it is missing the story ends there.
    const auto found = dictScript.find(GetStoryId());
    if (found == dictScript.end()) return End();

    const TopicCell& step = found->second;
    MessageCell message{GetStoryId(), nTopicId, std::nullopt, "", step.type, step.style};
    if (!step.options.empty()) {
        // Set before the event, because UITopic asks for the waiting step as soon as it hears of
        // it. Nothing is stored for the prompt, so GetStoryId stays at this step until the reply
        // comes.
        bPause = true;
        return EventMgr::FireEvent(EventDef::UserMessage, message);
    }
    if (const FriendData* speaker = ServerHelp::GetPhoneManage().GetFriendDataById(step.roleId)) {
        message.name = speaker->name;
    }
    message.content = step.content;
    SendMessage(message);
}

void TopicStoryCtrl::SendMessage(const MessageCell& message) {
    dictCompMsg.emplace(message.id, message);
    EventMgr::FireEvent(EventDef::NpcMessage, message);
}

void TopicStoryCtrl::UpdateNextTime(ChatDir dir) {
    const Pause pause = dir == ChatDir::NPC ? kAfterLine : kAfterReply;
    lNextTime.ms = PhoneTime::Now().ms + static_cast<int64_t>(engine::Random::Range(pause.least, pause.most));
}

void TopicStoryCtrl::End() {
    bStart = false;
    bComplete = true;
    TimerUtils::CancelTimer(TimerName());
    // The conversation is handed to the store before listeners hear that the topic is over.
    ServerHelp::GetPhoneManage().SaveMessageCell(nTopicId, dictCompMsg);
    EventMgr::FireEvent(EventDef::MessageComplete);
}

std::string TopicStoryCtrl::TimerName() const { return "TopicStoryCtrl" + std::to_string(nTopicId); }
