#pragma once

#include "framework/core/ModuleBase.h"

// Takes the player to where an item can be had or a task be done.
class ModuleWay : public Kestrel::ModuleBase {
public:
    // `id` is a GetWayType. One that has no screen does nothing.
    void Go(int id);
};
