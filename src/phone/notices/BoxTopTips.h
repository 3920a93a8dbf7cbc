#pragma once

#include "data/phone/PhoneRecords.h"
#include "shell/Screen.h"

class ItemMsgTips;
class ItemVoiceTips;

// The overlay that announces new topics, as a stack of banners, and incoming calls, on a single one.
class BoxTopTips : public Component {
protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;

private:
    // The place of a slot of the stack. Slot 1 is the top one.
    static Vec2 GetEndPos(const Node* cell, size_t index);
    void AddMsgTips(const TopicItem& item);
    void AddVoiceTips(const VoiceItem& item);

    Ref<Node> mRectMsg, mRectVoice;
    TemplatePtr messageTemplate, voiceTemplate;
    // Oldest first.
    std::vector<Ref<ItemMsgTips>> mCellsMsg;
    Ref<ItemVoiceTips> mItemVoice;
};
