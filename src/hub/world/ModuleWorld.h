#pragma once

#include <vector>

#include "framework/core/ModuleBase.h"
#include "hub/world/PlaceItem.h"

// Keeps the town's places: which of them show, and which hosts the step to play next.
class ModuleWorld : public Kestrel::ModuleBase {
public:
    void OnLogin() override;

    // Built on first use and updated in place, so a place's button may keep a pointer to its entry.
    const std::vector<PlaceItem>& GetPlaces();
    void UpdatePlaces();

    std::vector<int> GetUnlockPlaceIds() const;
    const StaticConfig::CfgMapSceneItem* GetCfgById(int id) const;

private:
    void OnUnlock();
    // Gives the id of the place that hosts the focus step, or 0.
    int RecomputePlaces();

    std::vector<PlaceItem> places;
    int curMainlinePlaceId = -1;
};
