#include "phone/chat/BoxChat.h"

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/chat/ItemChat.h"

ENGINE_COMPONENT(BoxChat);

void BoxChat::OnCreate() {
    list->Init("ItemChat", [this](Node* row, int index) {
        if (const AdressItem* contact = ServerHelp::GetPhoneManage().GetAddresItem(contactIds[index])) {
            row->GetComponent<ItemChat>()->SetData(*contact);
        }
    });
}

void BoxChat::OnChanged() {
    contactIds.clear();
    for (const auto& [id, contact] : ServerHelp::GetPhoneManage().GetAdressData()) contactIds.push_back(id);
    list->SetCount(static_cast<int>(contactIds.size()));
    ShowEmptyHint(contactIds.empty());
}
