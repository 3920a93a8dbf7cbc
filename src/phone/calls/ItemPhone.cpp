/*
 * Joins a call with its saved record and its caller to fill one row. Without a record the row is
 * left as it was; an unknown caller leaves just the name untouched.
 */
#include "phone/calls/ItemPhone.h"

#include "data/phone/PhoneJson.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"

ENGINE_COMPONENT(ItemPhone);

void ItemPhone::Bind(Binder& bind) {
    bind("TextName", textName);
    bind("TextTopic", textTopic);
    bind("BtnCall", btnCall);
}

void ItemPhone::SetSource(const VoiceItem& voice) {
    const PhoneManage& store = ServerHelp::GetPhoneManage();
    const VoiceData* record = store.GetVoiceDataById(voice.id);
    if (!record) return;
    if (const FriendData* caller = store.GetFriendDataById(voice.npcId)) textName->SetText(caller->name);
    textTopic->SetText(voice.topic);
    btnCall->GetNode()->SetActive(record->Completed != 1);
    // Calls cannot be returned.
    btnCall->onClick.Set([voice, data = *record] {
        ServerHelp::LogTag("ItemPhone mVoice ", engine::ToJsonText(voice));
        ServerHelp::LogTag("ItemPhone mData ", engine::ToJsonText(data));
    });
}
