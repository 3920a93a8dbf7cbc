#pragma once

#include <map>

#include "data/phone/PhoneRecords.h"
#include "data/phone/PhoneTable.h"
#include "engine/core/Ref.h"

// The steps of a chat script by their numbers.
using ChatScript = std::map<int, TopicCell>;

// Plays one topic's script on a global timer, so that it goes on while the phone is closed. It draws nothing:
// it announces each line (NpcMessage), the player's turn (UserMessage) and the end (MessageComplete).
class TopicStoryCtrl : public engine::Object {
public:
    void InitStoryScript(int topicId, ChatScript script);
    void Start();
    // Ignored unless it answers the step that is waiting.
    void SendUserMessage(const MessageCell& data);

    bool GetIsComplete() const { return bComplete; }
    const PhoneTable<MessageCell>& GetCompMsg() const { return dictCompMsg; }
    int GetStoryId() const { return static_cast<int>(dictCompMsg.size()); }
    // The step that waits for the player's reply, or null.
    const TopicCell* GetWaitingStep() const { return bPause ? &dictScript.at(GetStoryId()) : nullptr; }

private:
    void OnUpdate();
    void OnNextStep();
    void SendMessage(const MessageCell& message);
    void UpdateNextTime(ChatDir dir);
    void End();
    std::string TimerName() const;

    PhoneTable<MessageCell> dictCompMsg;
    ChatScript dictScript;
    int nTopicId = 0;
    PhoneTime lNextTime;
    bool bPause = false;
    bool bStart = false;
    bool bComplete = false;
};
