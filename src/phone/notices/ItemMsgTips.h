#pragma once

#include "phone/notices/Notice.h"

struct TopicItem;

// The banner for a new topic. A tap opens the conversation; left alone, it fades and destroys itself.
class ItemMsgTips : public Notice {
public:
    void SetSource(const TopicItem& source);
    // Sends it to its first place, and starts its time.
    void SetEndPos(Vec2 position);

    // It has settled in the stack; its time there is over; its life is over.
    bool GetIsWait() const { return lWaiteStart <= GetSeconds() && GetSeconds() < lWaiteEnd; }
    bool GetStartHide() const { return lWaiteEnd < GetSeconds(); }
    bool GetIsHide() const { return lHideTime < GetSeconds(); }
    void FadeOut();

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;

private:
    static int64_t GetSeconds();
    void OnClickHandler();

    Ref<Text> mTextName, mTextContent;
    int contactId = 0;
    // Whole seconds of the device's clock.
    int64_t lWaiteStart = 0;
    int64_t lWaiteEnd = 0;
    int64_t lHideTime = 0;
};
