/*
 * Times the call banner by the game clock, from ringing to sliding out of sight. SetSource starts
 * the ringing, and its end or either button leads to OnHide, which gives the banner a hidden
 * target and a second deadline. Past that, Update switches the node off without destroying it, so
 * BoxTopTips can use it again.
 */
#include "phone/notices/ItemVoiceTips.h"

#include "data/phone/PhoneJson.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"

ENGINE_COMPONENT(ItemVoiceTips);

namespace {

constexpr int64_t kRingMs = 8000;
constexpr int64_t kLeaveMs = 3000;
constexpr float kHiddenY = 250;

// A first call is announced before its contact is saved, and so takes its name from the content.
std::string CallerName(int contactId) {
    const PhoneManage& store = ServerHelp::GetPhoneManage();
    const AdressItem* caller = store.GetAddresItem(contactId);
    if (!caller) caller = store.GetContactById(contactId);
    return caller ? caller->name : "测试角色名称";
}

}  // namespace

void ItemVoiceTips::OnCreate() {
    Expose("OnAnswerClick", [this] { OnHide(); });
    Expose("OnRefuseClick", [this] { OnHide(); });
}

void ItemVoiceTips::SetSource(const VoiceItem& source) {
    ServerHelp::LogTag("ItemVoiceTips SetSource", engine::ToJsonText(source));
    // For a call at 1000 ms the ringing ends at 9000. OnHide then sets lEndTime to 12000, and the
    // first frame after that switches the node off.
    lWaitTime = PhoneTime::Now().ms + kRingMs;
    mTextName->SetText(CallerName(source.npcId));
}

void ItemVoiceTips::SetEndPos(Vec2 position) {
    UpdatePos(position);
    // Without this, a banner called back while leaving would still be switched off at the old
    // lEndTime.
    bHide = false;
}

void ItemVoiceTips::Update() {
    UpdatePosition();
    OnCheckAutoHide();
    if (bHide && lEndTime < PhoneTime::Now().ms) GetNode()->SetActive(false);
}

void ItemVoiceTips::OnCheckAutoHide() {
    if (PhoneTime::Now().ms >= lWaitTime) OnHide();
}

void ItemVoiceTips::OnHide() {
    // OnCheckAutoHide comes here every frame once the ringing is over. Without this return each
    // frame would push lEndTime further on, and the node would never be switched off.
    if (bHide) return;
    bHide = true;
    ServerHelp::LogTag("ItemVoiceTips", std::to_string(lWaitTime));
    endPos.y = kHiddenY;
    lEndTime = PhoneTime::Now().ms + kLeaveMs;
}
