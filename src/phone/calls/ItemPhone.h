#pragma once

#include "shell/Screen.h"

struct VoiceItem;

// A call's row: who rang, and what about.
class ItemPhone : public Component {
public:
    void SetSource(const VoiceItem& voice);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Text> textName, textTopic;
    Ref<Button> btnCall;
};
