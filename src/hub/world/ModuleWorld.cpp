/*
 * Builds the list of places from the scene table once, and from then on rewrites each entry's
 * state and main-line step in place. The first build notes the host place silently, while
 * UpdatePlaces fires WorldFocus when the host has changed. On an unlock the entries are recomputed
 * before PlaceItemUpdate goes out, so that its listeners redraw from fresh data.
 */
#include "hub/world/ModuleWorld.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "framework/config/Config.h"
#include "framework/core/ModuleMgr.h"
#include "framework/events/EventMgr.h"
#include "hub/mainline/ModuleMainline.h"

using Kestrel::Config, Kestrel::EventMgr, Kestrel::Module;
using StaticConfig::CfgMapScene;

namespace {

// The step after the current one, locked or not. When the main line is over, its last step stays on the map.
const StaticConfig::CfgMainlineTypeItem* FocusStep(const ModuleMainline& mainline) {
    const auto* current = mainline.GetCurentMainlineCfg();
    if (!current) return nullptr;
    const auto* next = mainline.GetMainlineCfgById(current->ID + 1);
    // A row for the next id always wins. Without one, the current step stays only if the check on
    // that id fails too; otherwise the result is null and no place hosts a step.
    return next || mainline.CheckMainlineInfoById(current->ID + 1) ? next : current;
}

}  // namespace

void ModuleWorld::OnLogin() {
    // Taking the handler off first keeps a second login from registering it twice.
    EventMgr::Off(EventDef::MainlineUnlock, this, &ModuleWorld::OnUnlock);
    EventMgr::On(EventDef::MainlineUnlock, this, &ModuleWorld::OnUnlock);
}

const std::vector<PlaceItem>& ModuleWorld::GetPlaces() {
    if (places.empty()) {
        for (const auto& row : Config::GetDataInfo<CfgMapScene>()) places.push_back({.cfgItem = &row});
        if (const int host = RecomputePlaces()) curMainlinePlaceId = host;
    }
    return places;
}

void ModuleWorld::UpdatePlaces() {
    const int host = RecomputePlaces();
    if (host == curMainlinePlaceId) return;
    curMainlinePlaceId = host;
    EventMgr::FireEvent(EventDef::WorldFocus, host);
}

std::vector<int> ModuleWorld::GetUnlockPlaceIds() const {
    return ServerHelp::GetPlayerManage().GetPlaceUnlockIds();
}

const StaticConfig::CfgMapSceneItem* ModuleWorld::GetCfgById(int id) const {
    return Config::GetItem<CfgMapScene>(id);
}

void ModuleWorld::OnUnlock() {
    UpdatePlaces();
    EventMgr::FireEvent(EventDef::PlaceItemUpdate);
}

int ModuleWorld::RecomputePlaces() {
    const auto& mainline = Module<ModuleMainline>();
    const auto* focus = FocusStep(mainline);
    const auto unlockedIds = GetUnlockPlaceIds();
    int host = 0;
    for (auto& place : places) {
        const int id = place.cfgItem->ID;
        const bool isUnlocked = std::ranges::find(unlockedIds, id) != unlockedIds.end();
        // Being unlocked is not enough: a place without FixedDisplay goes back to Lock as soon as
        // the next step's map is another one.
        const bool isWanted = place.cfgItem->FixedDisplay != 0 || id == mainline.GetNextMainlineMapId();
        place.State = isUnlocked && isWanted ? PlaceState::Unlock : PlaceState::Lock;

        const bool isHost = focus && focus->MapSceneId == id;
        place.MainlineId = isHost ? focus->ID : 0;
        place.cfgMainline = isHost ? focus : nullptr;
        if (isHost) host = id;
    }
    return host;
}
