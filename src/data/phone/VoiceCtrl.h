#pragma once

#include "data/phone/ContactItems.h"

// A contact's voice calls: unlocks them, and tells the completed from the missed.
class VoiceCtrl : public ContactItems<VoiceItem> {
public:
    VoiceCtrl(PhoneManage& store, const AdressItem& contact);

    void OnUpdateCondition();

    List GetUnLockVoice() const;
    List GetCompleteVoice() const { return Unlocked(true); }
    List GetUnCompleteVoice() const { return Unlocked(false); }

private:
    List Unlocked(bool completed) const;
};
