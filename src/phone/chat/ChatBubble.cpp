/*
 * Sizes a bubble from the inside out: the text's box by an estimate, then the background around
 * it, and last the row, which reads the text's final height.
 */
#include "phone/chat/ChatBubble.h"

#include "engine/core/Strings.h"

void ChatBubble::Bind(Binder& bind) {
    bind("TextContent", mContent);
    bind("Bg", mBg);
    bind("minH", minH);
    bind("bubblePadding", bubblePadding);
}

void ChatBubble::SetData(const MessageCell& source, ChatType type) {
    const float margin = Arrange(type);
    // With another style the text and its box stay as they were.
    if (source.style == ChatStyle::DIALOG) UpdateText(source.content);
    GetNode()->SetHeight(mContent->GetNode()->Height() + margin);
}

float ChatBubble::GetContentHeight(std::string_view content, float width, float fontSize, float minHeight) {
    // At width 400 and size 20 a line holds 20 characters, so 30 characters give 30 / 20 + 1 = 2.5
    // lines, which is 50 high.
    const float lines = static_cast<float>(engine::Utf16Length(content)) / (width / fontSize) + 1;
    return std::max(lines * fontSize, minHeight);
}

void ChatBubble::UpdateText(const std::string& content) {
    Node* text = mContent->GetNode();
    mContent->SetText(content);
    text->SetHeight(GetContentHeight(content, text->Width(), mContent->FontSize(), minH));
    const Vec2 shown = mContent->ShownSize();
    mBg->SetSize(Vec2{shown.x, text->Height()} + bubblePadding);
}
