/*
 * Builds bubbles from two templates, left for a contact and right for any other direction, and
 * puts them into the scroller's content. Both ways of appending scroll to the end after their last
 * bubble.
 */
#include "phone/chat/BoxChatGroup.h"

ENGINE_COMPONENT(BoxChatGroup);

void BoxChatGroup::Bind(Binder& bind) {
    bind("ItemChatLeft", leftTemplate);
    bind("ItemChatRight", rightTemplate);
}

void BoxChatGroup::AppendMessageCell(const MessageCell& cell, ChatType type) {
    CreateBubble(cell, type);
    Scroller()->ScrollToEnd();
}

void BoxChatGroup::AppendConversation(const PhoneTable<MessageCell>& cells) {
    for (const auto& [step, cell] : cells) CreateBubble(cell, ChatType::SINGLE);
    Scroller()->ScrollToEnd();
}

void BoxChatGroup::CreateBubble(const MessageCell& cell, ChatType type) {
    const TemplatePtr& side = cell.dir == ChatDir::NPC ? leftTemplate : rightTemplate;
    side->Instantiate(Scroller()->Content())->GetComponent<ChatBubble>()->SetData(cell, type);
}

void BoxChatGroup::ClearUI() {
    Scroller()->Content()->DestroyChildren();
    MakeRoom(0);
}

void BoxChatGroup::MakeRoom(float sheetHeight) {
    Node* column = GetNode();
    // The lower edge never goes below its resting offset: with 40 at rest, a sheet of 300 gives
    // 300, and 0 gives 40 again.
    column->SetOffsets({column->OffsetMin().x, std::max(restingBottom, sheetHeight)}, column->OffsetMax());
    Scroller()->ScrollToEnd();
}
