/*
 * Makes a button for each topic given; the handlers keep ids, not record pointers.
 */
#include "phone/chat/BoxTopicChoose.h"

ENGINE_COMPONENT(BoxTopicChoose);

void BoxTopicChoose::SetSource(const std::vector<const TopicItem*>& source) {
    ClearUI();
    for (const TopicItem* topic : source)
        AddChoice(topic->topic, [this, id = topic->id] { m_OnClick.Invoke(id); });
}
