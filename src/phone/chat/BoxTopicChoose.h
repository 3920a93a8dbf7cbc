#pragma once

#include "data/phone/PhoneRecords.h"
#include "phone/widgets/ChoiceSheet.h"

// Asks which topic to talk about when a contact has several waiting.
class BoxTopicChoose : public ChoiceSheet {
public:
    // Raised with the id of the topic that was picked.
    engine::Signal<int> m_OnClick;

    void SetSource(const std::vector<const TopicItem*>& source);
    void ShowTopic() { Show("AniDisplayShow"); }
    void HideTopic() { Hide("AniDisplayHide"); }
};
