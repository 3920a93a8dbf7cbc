/*
 * Refills the star group and the common group from the store on each change, hiding a group that
 * has no rows.
 */
#include "phone/friends/BoxFriend.h"

#include "data/phone/PhoneManage.h"
#include "data/rules/ServerHelp.h"
#include "phone/friends/ItemFriend.h"

ENGINE_COMPONENT(BoxFriend);

void BoxFriend::Bind(Binder& bind) {
    bind("StarFriends", starGroup);
    bind("CommonFriends", commonGroup);
    bind("ItemFriend", rowTemplate);
}

void BoxFriend::OnChanged() {
    ListFriends(starGroup, 1);
    ListFriends(commonGroup, 0);
    // Reads the active state that ListFriends has just set on both groups, so it must follow the
    // two calls.
    ShowEmptyHint(!starGroup->IsActive() && !commonGroup->IsActive());
}

void BoxFriend::ListFriends(Node* group, int star) {
    Node* rows = group->Get("Rows");
    rows->DestroyChildren();
    for (const FriendData* record : ServerHelp::GetPhoneManage().GetFriendByType(star)) {
        rowTemplate->Instantiate(rows)->GetComponent<ItemFriend>()->SetFriend(*record);
    }
    group->SetActive(rows->ChildCount() > 0);
}
