/*
 * Copies a friend's record onto the row, showing the star box only when star is 1.
 */
#include "phone/friends/ItemFriend.h"

#include "data/phone/PhoneRecords.h"

ENGINE_COMPONENT(ItemFriend);

void ItemFriend::Bind(Binder& bind) {
    bind("BoxStar", boxStar);
    bind("TextName", textName);
    bind("TextValue", textValue);
    bind("SliderVal", sliderVal);
}

void ItemFriend::SetFriend(const FriendData& source) {
    textName->SetText(source.name);
    boxStar->SetActive(source.star == 1);
    // Set for every friend, even while the star box is hidden.
    sliderVal->SetValue(static_cast<float>(source.starVal));
    textValue->SetNumber(source.starVal);
}
