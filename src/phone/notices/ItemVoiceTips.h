#pragma once

#include "data/phone/PhoneRecords.h"
#include "phone/notices/Notice.h"

// The banner for an incoming call. It rings for a while and slides away; either button sends it off sooner.
class ItemVoiceTips : public Notice {
public:
    // Starts its ringing, or starts it over for another caller.
    void SetSource(const VoiceItem& source);
    // Calls it back if it is on its way out.
    void SetEndPos(Vec2 position);

protected:
    void Bind(Binder& bind) override { bind("TextName", mTextName); }
    void OnCreate() override;
    void Update() override;

private:
    void OnCheckAutoHide();
    void OnHide();

    Ref<Text> mTextName;
    bool bHide = false;
    // Milliseconds of the game clock: when it stops ringing, and when it is out of sight after that.
    int64_t lWaitTime = 0;
    int64_t lEndTime = 0;
};
