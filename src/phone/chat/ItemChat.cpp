/*
 * Fills a contact's row and decides whether a tap does anything. A topic from GetNewUnlockMessage
 * counts first, then one from GetNewCompleteMessage; with neither, or without a controller, the
 * tap is ignored.
 */
#include "phone/chat/ItemChat.h"

#include "data/phone/PhoneJson.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/chat/UITopic.h"

ENGINE_COMPONENT(ItemChat);

void ItemChat::Bind(Binder& bind) {
    bind("TextName", mTextName);
    bind("TextContent", mTextContent);
}

void ItemChat::OnCreate() {
    Expose("OnClickHandler", [this] {
        // The false marks the id as a contact's. UITopic picks the topic itself when it opens, so
        // a row that has grown old still leads to the current one.
        if (hasTopic) UIMgr::Open<UITopic>(contactId, false);
    });
}

void ItemChat::SetData(const AdressItem& adress) {
    contactId = adress.id;
    const TopicData* newest = nullptr;
    if (const AdressCtrl* contact = ServerHelp::GetPhoneManage().GetAdressCellById(contactId)) {
        newest = contact->GetTopicCtrl().GetNewUnlockMessage();
        if (!newest) {
            Log::Info("not new UnlockMessage");
            newest = contact->GetTopicCtrl().GetNewCompleteMessage();
        }
    }
    Log::Info("OnUpdateMsg------------------------{}", newest ? engine::ToJsonText(*newest) : "null");
    hasTopic = newest != nullptr;
    mTextName->SetText(adress.name);
    mTextContent->SetText(adress.name);
}
