/*
 * Adds the same margin to the row whatever the chat type is.
 */
#pragma once

#include "phone/chat/ChatBubble.h"

// The player's message.
class ItemChatRight : public ChatBubble {
protected:
    void Bind(Binder& bind) override;
    float Arrange(ChatType) override { return mDis; }

private:
    float mDis = 0;
};
