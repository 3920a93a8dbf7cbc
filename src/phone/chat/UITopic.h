#pragma once

#include "data/phone/PhoneRecords.h"
#include "shell/Screen.h"

class BoxChatGroup;
class BoxOptionChoose;
class BoxTopicChoose;

// A conversation with one contact, live or from the history.
// Opened with (contact id, false) for whatever the contact has to say, or (topic id, true) for that topic.
class UITopic : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // Shows a topic's saved conversation. One that is not finished goes on from where it stands.
    void ShowHisTory(const TopicData* data);

private:
    void ClearConversation();
    void ShowTopicMessage(int adressId);
    void ShowTopicChoose(const std::vector<const TopicItem*>& unfinished);
    void OnSelectedMsg(int topicId);
    Task ReadFile(int topicId);
    void OfferWaitingReply();

    void OnBtnHistoryClick();
    void OnUpdateMessage(const MessageCell& message);
    void OnUpdateUserData(const MessageCell& prompt);
    void OnTopicEnd() { btnHistory->SetActive(true); }

    Ref<Text> textTitle;
    Ref<Node> btnHistory;
    Ref<BoxChatGroup> column;
    Ref<BoxOptionChoose> replies;
    Ref<BoxTopicChoose> chooser;

    std::optional<int> contactId;
    std::optional<int> liveTopicId;
};
