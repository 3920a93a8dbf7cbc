#pragma once

#include "data/phone/ContactItems.h"

// The posts grouped under a contact. They are unlocked without a notice.
class DynaCtrl : public ContactItems<DynamicItem> {
public:
    DynaCtrl(PhoneManage& store, const AdressItem& contact);

    void OnUpdateCondition();
};
