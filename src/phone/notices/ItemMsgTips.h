#pragma once

#include "phone/notices/Notice.h"

struct TopicItem;

// The banner for a new topic. A tap opens the conversation; left alone, it fades and destroys itself.
class ItemMsgTips : public Notice {
public:
    void SetSource(const TopicItem& source);
    // True once its time in the stack is over.
    bool GetStartHide() const { return lWaiteEnd < GetSeconds(); }
    void FadeOut();

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;

private:
    static int64_t GetSeconds();

    Ref<Text> mTextName, mTextContent;
    int contactId = 0;
    // Whole seconds of the device's clock.
    int64_t lWaiteEnd = 0;
    int64_t lHideTime = 0;
};
