#include "phone/chat/BoxOptionChoose.h"

#include "phone/ModulePhone.h"

ENGINE_COMPONENT(BoxOptionChoose);

void BoxOptionChoose::SetSource(int topicId, const TopicCell& topic) {
    ClearUI();
    for (const OptionCell& option : topic.options) {
        const MessageCell reply{topic.id, topicId, "玩家名称", option.optionValue, topic.type, option.style};
        AddChoice(option.optionTitle, [this, reply] {
            Module<ModulePhone>().SendUserMessage(reply.topicId, reply);
            HideOption();
        });
    }
}
