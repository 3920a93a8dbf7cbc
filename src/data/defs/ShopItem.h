#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

// The shops, as CfgShopType numbers them.
struct ShopType {
    // Their goods are gifts.
    static constexpr int kRecommended[] = {1, 2, 6};
    // Items, gear and food follow one another, in the order of their tabs.
    static constexpr int kFirstExchange = 3;
    static constexpr int kFood = 5;
};

// One slot of a shop, as it was last drawn.
struct ShopItem {
    static constexpr int kFullPrice = 100;

    int type = 0;      // the shop
    int order = 0;     // the slot
    int id = 0;        // the CfgShopType row drawn
    int discount = 0;  // the percentage of the price to pay
    int buyNumber = 0;
    std::int64_t buyTime = 0;  // game time of the last purchase; 0 before any

    // What one unit costs when its full price is `listPrice`.
    std::int64_t UnitPrice(int listPrice) const { return std::int64_t{listPrice} * discount / kFullPrice; }

    ENGINE_FIELDS(type, order, id, discount, buyNumber, buyTime)
};

// Slots by their number, and shops by their type, both written in decimal.
using ShopSlots = tsl::ordered_map<std::string, ShopItem>;
using ShopStock = tsl::ordered_map<std::string, ShopSlots>;
