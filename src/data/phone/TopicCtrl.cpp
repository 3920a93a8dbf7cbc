/*
 * Saves an unlock record for a contact's topic once its conditions hold, and builds its lists by
 * reading those records back. The records are kept in the store and not here, so each getter asks
 * the store afresh. A topic without a record counts as locked.
 */
#include "data/phone/TopicCtrl.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Json.h"
#include "framework/events/EventMgr.h"

TopicCtrl::TopicCtrl(PhoneManage& store, const AdressItem& contact)
    : ContactItems(store, contact.topicids, store.Topics()) {
    ServerHelp::LogTag("TopicCtrl OnInit", engine::ToJsonText(contact));
}

void TopicCtrl::OnUpdateCondition() {
    for (const TopicItem& topic : items) {
        if (!PhoneConditionsHold(topic.conditions, "TopicCtrl--------- unlock false", topic.id)) continue;
        // A record means an earlier unlock; without this check each run would save over it with
        // Completed 0 and fire the event again.
        if (store.GetMessageDataByTopicId(topic.id)) continue;
        store.SaveTopicData(topic.id, TopicData::Unlock(topic.id, topic.npcId));
        Kestrel::EventMgr::FireEvent(EventDef::MessageEventStart, topic);
        store.UnlockFriend(topic.npcId);
    }
}

TopicCtrl::List TopicCtrl::GetTopics() const {
    return Select([](int) { return true; });
}

TopicCtrl::List TopicCtrl::GetUnlockTopics() const {
    return WithRecord([](const TopicData& record) { return record.Unlocked == 1; });
}

TopicCtrl::List TopicCtrl::GetCompleteTopics() const {
    return WithRecord([](const TopicData& record) { return record.Completed == 1; });
}

TopicCtrl::List TopicCtrl::GetUnCompleteTopics() const {
    // WithRecord has already dropped the locked topics that have no record.
    return WithRecord([](const TopicData& record) { return record.Unlocked != 1 || record.Completed != 1; });
}

TopicCtrl::List TopicCtrl::GetHistoryOrder() const {
    enum Group { Unfinished, Finished, Locked };
    // Pairs compare by group first, then by number: an unfinished topic unlocked at 900 comes
    // before one finished at 500, as Unfinished is 0 and Finished is 1.
    const auto place = [this](const TopicItem* topic) -> std::pair<Group, int64_t> {
        const TopicData* record = store.GetMessageDataByTopicId(topic->id);
        if (!record) return {Locked, topic->id};
        if (record->Completed == 1) return {Finished, record->CompletedTime.ms};
        return {Unfinished, record->UnlockedTime.ms};
    };
    List topics = GetTopics();
    std::ranges::stable_sort(topics, {}, place);
    return topics;
}

const TopicData* TopicCtrl::GetNewUnlockMessage() const {
    return Newest(GetUnCompleteTopics(), &TopicData::UnlockedTime);
}

const TopicData* TopicCtrl::GetNewCompleteMessage() const {
    return Newest(GetCompleteTopics(), &TopicData::CompletedTime);
}

TopicCtrl::List TopicCtrl::WithRecord(bool (*accepts)(const TopicData&)) const {
    return Select([&](int id) {
        const TopicData* record = store.GetMessageDataByTopicId(id);
        return record && accepts(*record);
    });
}

// Every topic passed in must have a record, as its time is read unchecked; both callers pass lists
// from WithRecord. An empty list gives null, and on equal times the earlier topic stays.
const TopicData* TopicCtrl::Newest(const List& topics, PhoneTime TopicData::*time) const {
    const TopicData* newest = nullptr;
    for (const TopicItem* topic : topics) {
        const TopicData* record = store.GetMessageDataByTopicId(topic->id);
        if (!newest || record->*time > newest->*time) newest = record;
    }
    return newest;
}
