/*
 * Fires an event and saves a record for each call whose conditions hold and that has none yet. The
 * lists then go by that record, so a call stays out of them until it is unlocked.
 */
#include "data/phone/VoiceCtrl.h"

#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "framework/events/EventMgr.h"

VoiceCtrl::VoiceCtrl(PhoneManage& store, const AdressItem& contact)
    : ContactItems(store, contact.voiceIds, store.Calls()) {}

void VoiceCtrl::OnUpdateCondition() {
    for (const VoiceItem& call : items) {
        if (!PhoneConditionsHold(call.conditions, "VoiceCtrl--------- unlock false", call.id)) continue;
        if (store.GetVoiceDataById(call.id)) continue;
        const VoiceData record{call.id, std::to_string(call.npcId), call.id, 1, 0, PhoneTime::Now(), {}};
        Kestrel::EventMgr::FireEvent(EventDef::VoiceEventStart, call);
        store.SaveVoiceData(call.id, record);
        store.UnlockFriend(call.npcId);
    }
}

VoiceCtrl::List VoiceCtrl::GetUnLockVoice() const {
    return Select([this](int id) { return store.GetVoiceDataById(id) != nullptr; });
}

VoiceCtrl::List VoiceCtrl::Unlocked(bool completed) const {
    return Select([&](int id) {
        const VoiceData* record = store.GetVoiceDataById(id);
        // Any Completed value but 1 counts as missed, and a call without a record is in neither
        // list.
        return record && (record->Completed == 1) == completed;
    });
}
