#pragma once

#include <string_view>
#include <vector>

#include "data/phone/PhoneRecords.h"
#include "data/phone/PhoneTable.h"

class PhoneManage;

// Tests the conditions of a topic, call or post. A failure is logged under the tag and the item's id.
bool PhoneConditionsHold(const std::vector<ConditionItem>& conditions, std::string_view failureTag, int id);

// What a contact's three controllers have in common: its items of one kind, in the contact's order.
template <class Item>
class ContactItems {
public:
    using List = std::vector<const Item*>;

protected:
    // Ids that the content lacks are skipped.
    ContactItems(PhoneManage& store, const std::vector<int>& ids, const PhoneTable<Item>& content)
        : store(store) {
        for (const int id : ids) {
            if (const Item* item = FindById(content, id)) items.push_back(*item);
        }
    }

    template <class Test>
    List Select(Test accepts) const {
        List selected;
        for (const Item& item : items) {
            if (accepts(item.id)) selected.push_back(&item);
        }
        return selected;
    }

    PhoneManage& store;
    std::vector<Item> items;
};
