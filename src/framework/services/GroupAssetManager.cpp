/*
 * Loads bundles one after another in a task and counts the successful loads of each name, so that
 * UnLoadAB drops a group only when its count runs out. Lookups see only the groups held here; an
 * unknown name gives null or leaves the caller's map untouched.
 */
#include "framework/services/GroupAssetManager.h"

#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/resources/ResMgr.h"

namespace Kestrel {

void GroupAssetManager::LoadAssetsList(std::vector<std::string> abNames, engine::Action onComplete,
                                       engine::Action onFailed) {
    Global::StartTask(Load(std::move(abNames), std::move(onComplete), std::move(onFailed)));
}

engine::Task GroupAssetManager::Load(std::vector<std::string> abNames, engine::Action onComplete,
                                     engine::Action onFailed) {
    bool anyLoaded = false;
    for (const std::string& name : abNames) {
        const engine::BundlePtr bundle = co_await engine::Bundles::Load(name);
        if (!bundle) {
            engine::Log::Error("load group failed: {}", name);
            continue;
        }
        // A name already held keeps its first bundle and only gains a load, even when one list
        // names it twice.
        ++groups.try_emplace(name, Group{bundle}).first->second.loads;
        anyLoaded = true;
    }
    // One loaded bundle is enough for onComplete; onFailed runs when there is none, as with an
    // empty list.
    if (const engine::Action& outcome = anyLoaded ? onComplete : onFailed) outcome();
}

std::shared_ptr<engine::Asset> GroupAssetManager::GetObject(const std::string& groupName,
                                                            std::string_view strResName) const {
    return groups.contains(groupName) ? groups.at(groupName).bundle->Find<engine::Asset>(strResName)
                                      : nullptr;
}

void GroupAssetManager::GetAllKeysByGroup(const std::string& groupName,
                                          std::map<std::string, std::set<std::string>>& lstRes) const {
    if (!groups.contains(groupName)) return;
    for (const auto& asset : GetListObjByKey(groupName)) lstRes[groupName].insert(asset->Name());
}

void GroupAssetManager::UnLoadAB(const std::string& abName) {
    if (!groups.contains(abName) || --groups[abName].loads > 0) return;
    groups.erase(abName);
    // ResMgr counts its own holders of the same bundle, so it stays open while any remain there.
    if (ResMgr::GetReferenceCount(abName) == 0) engine::Bundles::Unload(abName);
}

}  // namespace Kestrel
