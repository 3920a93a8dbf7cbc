/*
 * Places the bubble by chat type and shows the name in groups only.
 */
#include "phone/chat/ItemChatLeft.h"

ENGINE_COMPONENT(ItemChatLeft);

void ItemChatLeft::Bind(Binder& bind) {
    ChatBubble::Bind(bind);
    bind("TextName", mName);
    bind("Group", mGroup);
    bind("v3Single", v3Single);
    bind("v3Group", v3Group);
}

float ItemChatLeft::Arrange(ChatType type) {
    constexpr float kBottomMargin = 10;
    const Vec2 position = type == ChatType::GROUP ? v3Group : v3Single;
    mGroup->SetAnchoredPosition(position);
    mName->SetActive(type == ChatType::GROUP);
    // A lower bubble needs a taller row: y = -50 adds 10 + 50 = 60.
    return kBottomMargin - position.y;
}
