#pragma once

#include "data/phone/ContactItems.h"

// A contact's chat topics: unlocks them, and sorts them by how far the player has come.
class TopicCtrl : public ContactItems<TopicItem> {
public:
    TopicCtrl(PhoneManage& store, const AdressItem& contact);

    void OnUpdateCondition();

    List GetTopics() const;
    List GetUnlockTopics() const;
    List GetCompleteTopics() const;
    List GetUnCompleteTopics() const;
    // Unfinished topics first, then finished ones, each oldest first, then the locked ones by id.
    List GetHistoryOrder() const;

    // The unfinished topic that was unlocked last, and the topic that was finished last; null for none.
    const TopicData* GetNewUnlockMessage() const;
    const TopicData* GetNewCompleteMessage() const;

private:
    List WithRecord(bool (*accepts)(const TopicData&)) const;
    const TopicData* Newest(const List& topics, PhoneTime TopicData::*time) const;
};
