#pragma once

#include "data/phone/PhoneTable.h"
#include "phone/chat/ChatBubble.h"

// The conversation column. It keeps the newest message in view.
class BoxChatGroup : public Component {
public:
    void AppendMessageCell(const MessageCell& cell, ChatType type = ChatType::SINGLE);
    // Lays the column out only once, however long the conversation.
    void AppendConversation(const PhoneTable<MessageCell>& cells);
    void ClearUI();
    // Lifts the column's lower edge clear of a sheet this tall; 0 lets it down again.
    void MakeRoom(float sheetHeight);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override { restingBottom = GetNode()->OffsetMin().y; }

private:
    void CreateBubble(const MessageCell& cell, ChatType type);
    engine::ScrollRect* Scroller() const { return GetNode()->GetComponent<engine::ScrollRect>(); }

    TemplatePtr leftTemplate, rightTemplate;
    float restingBottom = 0;
};
