#pragma once

#include "data/defs/UtcTime.h"

// A stack of one item: the element of every reward, material and inventory list.
struct GoodsInfo {
    int id = 0;
    int amount = 0;
    UtcTime addTime;  // when the held stack last changed

    bool operator==(const GoodsInfo&) const = default;
};
