#pragma once

#include "data/phone/PhoneRecords.h"
#include "phone/notices/Notice.h"

// The banner for an incoming call. It rings for a while and slides away; either button sends it off sooner.
class ItemVoiceTips : public Notice {
public:
    // Shows it, or starts its ringing over for another caller.
    void SetSource(const VoiceItem& source);

protected:
    void Bind(Binder& bind) override { bind("TextName", mTextName); }
    void OnCreate() override;
    void Update() override;

private:
    void OnHide();

    Ref<Text> mTextName;
    bool bHide = false;
    // Milliseconds of the game clock: when it stops ringing, and when it is out of sight after that.
    int64_t lWaitTime = 0;
    int64_t lEndTime = 0;
};
