/*
 * Builds three controllers for one contact and passes each condition check to topics, then calls,
 * then posts.
 */
#pragma once

#include "data/phone/DynaCtrl.h"
#include "data/phone/TopicCtrl.h"
#include "data/phone/VoiceCtrl.h"

// Everything that one contact may send: topics, calls and posts.
class AdressCtrl {
public:
    // DynaCtrl copies the contact's posts out of the store here, so the content must be loaded
    // before this runs.
    AdressCtrl(PhoneManage& store, const AdressItem& contact)
        : mTopicCtrl(store, contact), mVoiceCtrl(store, contact), mDynaCtrl(store, contact) {}

    void OnUpdateCondition() {
        mTopicCtrl.OnUpdateCondition();
        mVoiceCtrl.OnUpdateCondition();
        mDynaCtrl.OnUpdateCondition();
    }

    const TopicCtrl& GetTopicCtrl() const { return mTopicCtrl; }
    const VoiceCtrl& GetVoiceCtrl() const { return mVoiceCtrl; }

private:
    TopicCtrl mTopicCtrl;
    VoiceCtrl mVoiceCtrl;
    DynaCtrl mDynaCtrl;
};
