#pragma once

#include "data/phone/PhoneRecords.h"
#include "phone/widgets/ChoiceSheet.h"

// The replies that the player may send at her turn in a chat.
class BoxOptionChoose : public ChoiceSheet {
public:
    void SetSource(int topicId, const TopicCell& topic);
    void ShowOption() { Show("BoxOptionShow"); }
    void HideOption() { Hide("BoxOptionHide"); }

private:
    void SendMessage(const OptionCell& cell);

    int mTopicId = 0;
    TopicCell mTopic;
};
