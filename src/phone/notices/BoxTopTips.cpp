/*
 * Turns message and voice events into banners and keeps the message stack in order. Each topic
 * gets a banner of its own at the end of the stack, while all calls share one that is made at the
 * first call and then reused. Update starts the fade of banners whose time is up, drops them from
 * the list and moves the others into the free slots.
 */
#include "phone/notices/BoxTopTips.h"

#include "data/defs/EventDef.h"
#include "framework/screens/ScreenAdapters.h"
#include "phone/notices/ItemMsgTips.h"
#include "phone/notices/ItemVoiceTips.h"

ENGINE_COMPONENT(BoxTopTips);

void BoxTopTips::Bind(Binder& bind) {
    bind("Messages", mRectMsg);
    bind("Call", mRectVoice);
    bind("ItemMsgTips", messageTemplate);
    bind("ItemVoiceTips", voiceTemplate);
}

void BoxTopTips::OnCreate() {
    GetNode()->Get("Content")->AddComponent<Kestrel::UIAdapterScreen>();
    // It listens from the moment it exists, because the first unlock check follows in the same frame.
    EventMgr::On(EventDef::MessageEventStart, this, &BoxTopTips::AddMsgTips);
    EventMgr::On(EventDef::VoiceEventStart, this, &BoxTopTips::AddVoiceTips);
}

Vec2 BoxTopTips::GetEndPos(const Node* cell, size_t index) {
    constexpr float kGap = 10;
    // Index must be at least 1, since 0 would wrap round as a size_t. For a height of 100, slot 1
    // is at 0 and slot 3 at -(100 + 10) * 2 = -220.
    return {cell->AnchoredPosition().x, -(cell->Height() + kGap) * static_cast<float>(index - 1)};
}

void BoxTopTips::AddMsgTips(const TopicItem& item) {
    ItemMsgTips* notice = messageTemplate->Instantiate(mRectMsg)->GetComponent<ItemMsgTips>();
    mCellsMsg.emplace_back(notice);
    notice->SetSource(item);
    // The size already includes this banner, so the first one gets slot 1.
    notice->SetEndPos(GetEndPos(notice->GetNode(), mCellsMsg.size()));
}

void BoxTopTips::AddVoiceTips(const VoiceItem& item) {
    if (!mItemVoice) mItemVoice = voiceTemplate->Instantiate(mRectVoice)->GetComponent<ItemVoiceTips>();
    // The banner switches its own node off after a call, so it has to be switched on for the next.
    mItemVoice->GetNode()->SetActive(true);
    mItemVoice->SetEndPos(GetEndPos(mItemVoice->GetNode(), 1));
    mItemVoice->SetSource(item);
}

void BoxTopTips::Update() {
    std::vector<Ref<ItemMsgTips>> staying;
    for (ItemMsgTips* notice : mCellsMsg) {
        // Banners destroy themselves, so an entry may be empty by now.
        if (!notice) continue;
        if (notice->GetStartHide()) {
            notice->FadeOut();
        } else {
            staying.emplace_back(notice);
            // Counts this banner too, so the slots have no gaps: when the first of three leaves,
            // the others move from 2 and 3 to 1 and 2.
            notice->UpdatePos(GetEndPos(notice->GetNode(), staying.size()));
        }
    }
    mCellsMsg = std::move(staying);
}
