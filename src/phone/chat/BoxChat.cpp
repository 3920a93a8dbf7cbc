/*
 * Takes the contact ids from the store in one go; the list view then asks for rows by their index
 * into them. Each row looks its contact up afresh.
 */
#include "phone/chat/BoxChat.h"

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/chat/ItemChat.h"

ENGINE_COMPONENT(BoxChat);

void BoxChat::OnCreate() {
    list->Init("ItemChat", [this](Node* row, int itemIndex) { OnGridUpdate(row, itemIndex); });
}

void BoxChat::OnGridUpdate(Node* row, int itemIndex) const {
    if (const AdressItem* contact = ServerHelp::GetPhoneManage().GetAddresItem(contactIds[itemIndex])) {
        row->GetComponent<ItemChat>()->SetData(*contact);
    }
}

void BoxChat::OnUpdateMsg() {
    contactIds.clear();
    for (const auto& [id, contact] : ServerHelp::GetPhoneManage().GetAdressData()) contactIds.push_back(id);
    // The ids must be complete before the count is set, since row updates index into them.
    list->SetCount(static_cast<int>(contactIds.size()));
    ShowEmptyHint(contactIds.empty());
}
