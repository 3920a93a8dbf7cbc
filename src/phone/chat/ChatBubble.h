#pragma once

#include "data/phone/PhoneRecords.h"
#include "shell/Screen.h"

enum class ChatType { SINGLE = 0, GROUP = 1 };

// A message in the conversation column: a head, and a bubble that grows with its text.
class ChatBubble : public Component {
public:
    void SetData(const MessageCell& source, ChatType type);

    // Allows a line more than the text fills, counted in fractions of a line.
    static float GetContentHeight(std::string_view content, float width, float fontSize, float minHeight);

protected:
    void Bind(Binder& bind) override;
    // Places the bubble in its row, and tells how much taller than the text the row is.
    virtual float Arrange(ChatType type) = 0;

private:
    void UpdateText(const std::string& content);

    Ref<Text> mContent;
    Ref<Node> mBg;
    float minH = 0;
    Vec2 bubblePadding;
};
