/*
 * Makes a button for each option of a waiting step, and sends the picked one to the topic's
 * player.
 */
#include "phone/chat/BoxOptionChoose.h"

#include "phone/ModulePhone.h"

ENGINE_COMPONENT(BoxOptionChoose);

void BoxOptionChoose::SetSource(int topicId, const TopicCell& topic) {
    mTopicId = topicId;
    mTopic = topic;
    ClearUI();
    for (const OptionCell& option : topic.options) {
        AddChoice(option.optionTitle, [this, option] { SendMessage(option); });
    }
}

void BoxOptionChoose::SendMessage(const OptionCell& cell) {
    // The step's id goes back with the reply, because the player compares it with the step it
    // waits for.
    const MessageCell reply{mTopic.id, mTopicId, "玩家名称", cell.optionValue, mTopic.type, cell.style};
    Module<ModulePhone>().SendUserMessage(mTopicId, reply);
    HideOption();
}
