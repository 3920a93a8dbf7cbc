/*
 * Binds the base class's parts first, then its own margin.
 */
#include "phone/chat/ItemChatRight.h"

ENGINE_COMPONENT(ItemChatRight);

void ItemChatRight::Bind(Binder& bind) {
    ChatBubble::Bind(bind);
    bind("mDis", mDis);
}
