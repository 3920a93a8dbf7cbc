#pragma once

#include "data/config/WorldTables.h"

enum class PlaceState { Lock, Unlock };

// A place on the map, and the main-line step that it hosts just now.
struct PlaceItem {
    const StaticConfig::CfgMapSceneItem* cfgItem = nullptr;
    PlaceState State = PlaceState::Lock;
    // 0 and null when it hosts none.
    int MainlineId = 0;
    const StaticConfig::CfgMainlineTypeItem* cfgMainline = nullptr;
};
