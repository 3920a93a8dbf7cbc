/*
 * Shows one topic as locked or unlocked, and on a tap brings up its conversation and closes the
 * history.
 */
#include "phone/history/ItemHistory.h"

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/chat/UITopic.h"
#include "phone/history/UIHistory.h"

ENGINE_COMPONENT(ItemHistory);

void ItemHistory::Bind(Binder& bind) {
    bind("Label", mTitle);
    bind("Lock", mIcon);
}

void ItemHistory::OnCreate() {
    mBtn = GetNode()->GetComponent<Toggle>();
    // The toggle shows whether the topic is unlocked, which a tap does not change.
    mBtn->onValueChanged.Add(this, [this](bool) {
        mBtn->SetOn(mIsUnlcok, false);
        onClickHandler();
    });
}

void ItemHistory::SetSource(const TopicItem& source, bool isUnlock) {
    topicId = source.id;
    mIsUnlcok = isUnlock;
    mTitle->SetText(source.topic);
    mIcon->SetActive(!isUnlock);
    mBtn->SetOn(isUnlock, false);
}

void ItemHistory::onClickHandler() {
    // Looked up again at the tap, so the record itself decides and not the state stored by
    // SetSource. Without one, the history stays open.
    const TopicData* record = ServerHelp::GetPhoneManage().GetMessageDataByTopicId(topicId);
    if (!record) return ServerHelp::LogTag("onClickHandler----", "解锁条件未达成");
    // A conversation screen that is already open is reused and handed the record. A new one gets
    // the topic id with true, where ItemMsgTips passes a contact id with false.
    if (UIMgr::IsOpen<UITopic>()) {
        UIMgr::getUI<UITopic>()->ShowHisTory(record);
    } else {
        UIMgr::Open<UITopic>(topicId, true);
    }
    UIMgr::Close<UIHistory>();
}
