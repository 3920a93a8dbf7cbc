/*
 * Lists a contact's topics in the order the contact's topic control gives, one row each,
 * rebuilding the list whenever a contact is set.
 */
#include "phone/history/BoxHistoryTopic.h"

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/history/ItemHistory.h"

ENGINE_COMPONENT(BoxHistoryTopic);

void BoxHistoryTopic::Bind(Binder& bind) {
    bind("Content", mRect);
    bind("ItemHistory", rowTemplate);
}

void BoxHistoryTopic::SetAdressId(int adressId) {
    // Cleared before the contact is looked up, so an unknown id leaves an empty list and not the
    // previous contact's topics.
    mRect->DestroyChildren();
    mAdressId = adressId;
    OnInitHistory();
}

void BoxHistoryTopic::OnInitHistory() {
    const PhoneManage& store = ServerHelp::GetPhoneManage();
    const AdressCtrl* contact = store.GetAdressCellById(mAdressId);
    if (!contact) return;
    for (const TopicItem* topic : contact->GetTopicCtrl().GetHistoryOrder()) {
        Log::Info("OnInitHistory topics---------------------{}", topic->id);
        ItemHistory* row = rowTemplate->Instantiate(mRect)->GetComponent<ItemHistory>();
        // A topic counts as unlocked when the store holds a message record for it.
        row->SetSource(*topic, store.GetMessageDataByTopicId(topic->id) != nullptr);
    }
}
