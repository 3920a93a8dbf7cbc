/*
 * Runs a topic banner from its arrival to its own destruction, on three deadlines that SetEndPos
 * sets from one clock reading. BoxTopTips moves it and starts its fade when its time in the stack
 * is over. The banner's own Update destroys it later, and a tap opens the contact's conversation
 * and fades it early.
 */
#include "phone/notices/ItemMsgTips.h"

#include "data/phone/PhoneRecords.h"
#include "engine/core/Clock.h"
#include "phone/chat/UITopic.h"

ENGINE_COMPONENT(ItemMsgTips);

namespace {

constexpr int kSecondsToSettle = 2;
constexpr int kSecondsInStack = 5;
constexpr int kSecondsOfLife = 7;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ItemMsgTips::Bind(Binder& bind) {
    bind("TextName", mTextName);
    bind("TextContent", mTextContent);
}

void ItemMsgTips::OnCreate() {
    Expose("OnClickHandler", [this] { OnClickHandler(); });
}

void ItemMsgTips::SetEndPos(Vec2 position) {
    UpdatePos(position);
    const int64_t now = GetSeconds();
    // Set at second 100, these become 102, 105 and 107. GetStartHide and GetIsHide compare
    // strictly, so they turn true at 106 and 108.
    lWaiteStart = now + kSecondsToSettle;
    lWaiteEnd = now + kSecondsInStack;
    lHideTime = now + kSecondsOfLife;
}

void ItemMsgTips::OnClickHandler() {
    // Another banner may have opened the screen on another contact.
    UIMgr::Close<UITopic>();
    UIMgr::Open<UITopic>(contactId, false);
    // It would hide the first lines of the conversation that it opens.
    FadeOut();
}

void ItemMsgTips::SetSource(const TopicItem& source) {
    contactId = source.npcId;
    mTextName->SetText(source.name);
    mTextContent->SetText(source.topic);
}

void ItemMsgTips::FadeOut() {
    // A banner on its way out must not take another tap. The fade does not destroy it; the end of
    // its life does.
    GetNode()->SetTakesInput(false);
    Tween::Sequence(this).Fade(GetNode(), 0, kFadeSeconds);
}

void ItemMsgTips::Update() {
    UpdatePosition();
    if (GetIsHide()) GetNode()->Destroy();
}

int64_t ItemMsgTips::GetSeconds() { return engine::Clock::NowMs() / 1000; }
