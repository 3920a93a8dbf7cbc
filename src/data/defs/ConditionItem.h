#pragma once

#include "engine/core/Fields.h"

// One test of the player's state: a ConditionType and the value it is held against.
struct ConditionItem {
    int id = 0;
    int val = 0;

    ENGINE_FIELDS(id, val)
};
