#pragma once

#include "phone/chat/ChatBubble.h"

// A contact's message. In a group it stands lower, under the speaker's name.
class ItemChatLeft : public ChatBubble {
protected:
    void Bind(Binder& bind) override;
    float Arrange(ChatType type) override;

private:
    Ref<Node> mName, mGroup;
    Vec2 v3Single;
    Vec2 v3Group{0, -50};
};
