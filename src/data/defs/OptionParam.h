#pragma once

#include "engine/core/Fields.h"

// A condition or a reward of a story choice.
struct OptionParam {
    static constexpr int kConditionType = 0;  // any other type is a reward
    static constexpr int kItemTable = 0;
    static constexpr int kTalentTable = 1;

    int type = 0;
    int table = 0;
    int id = 0;     // an item or a talent
    int value = 0;  // the item's amount; the talent's level as a condition, its experience as a reward

    ENGINE_FIELDS(type, table, id, value)
};
