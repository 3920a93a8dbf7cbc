/*
 * Gives each post of a contact a saved record once its conditions hold, then brings in the contact
 * who wrote it. The check can run any number of times.
 */
#include "data/phone/DynaCtrl.h"

#include "data/phone/PhoneManage.h"

DynaCtrl::DynaCtrl(PhoneManage& store, const AdressItem& contact)
    : ContactItems(store, contact.dynamicIds, store.Posts()) {}

void DynaCtrl::OnUpdateCondition() {
    for (const DynamicItem& post : items) {
        if (!PhoneConditionsHold(post.conditions, "DynaCtrl--------- unlock False", post.id)) continue;
        // A post with a record is passed over, so its unlock and release times stay those of the
        // first unlock.
        if (store.GetDynamicDataById(post.id)) continue;
        DynamicData record;
        record.id = record.chatId = post.id;
        record.userId = std::to_string(post.npcId);
        record.Unlocked = 1;
        record.UnlockedTime = PhoneTime::Now();
        // The player cannot post, so her own posts are never released.
        if (post.npcId != kPlayerContactId) record.ReleaseTime = PhoneTime::Now();
        store.SaveDynamicData(post.id, std::move(record));
        store.UnlockFriend(post.npcId);
    }
}
