#pragma once

#include <map>

#include "engine/assets/Bundle.h"
#include "framework/core/Singleton.h"

namespace Kestrel {

// Loads named groups of assets and counts who holds them. A group is a bundle; unlike ResMgr, this tells the
// caller when a load has failed.
class GroupAssetManager : public Singleton<GroupAssetManager> {
public:
    using Assets = std::vector<std::shared_ptr<engine::Asset>>;

    // `onComplete` runs when any of the groups could be loaded, and `onFailed` when none could.
    void LoadAssetsList(std::vector<std::string> abNames, engine::Action onComplete, engine::Action onFailed);

    // Calls back with null for an asset of another kind, and not at all when none has the name.
    template <class T>
    void LoadResAsync(const std::string& groupName, const std::string& resName,
                      std::function<void(std::shared_ptr<T>)> onComplete) {
        const auto deliver = [=, this] {
            if (const auto asset = GetObject(groupName, resName))
                onComplete(std::dynamic_pointer_cast<T>(asset));
        };
        LoadAssetsList({groupName}, deliver, {});
    }

    // Throws unless the group is loaded.
    const Assets& GetListObjByKey(const std::string& key) const { return groups.at(key).bundle->Assets(); }
    // Null when the group is not loaded or lacks the asset.
    std::shared_ptr<engine::Asset> GetObject(const std::string& groupName, std::string_view strResName) const;
    // Files the names of a loaded group's assets, each once, under the group's name.
    void GetAllKeysByGroup(const std::string& groupName,
                           std::map<std::string, std::set<std::string>>& lstRes) const;
    // Gives back one load. The group goes with its last.
    void UnLoadAB(const std::string& abName);

private:
    struct Group {
        engine::BundlePtr bundle;
        int loads = 0;
    };

    engine::Task Load(std::vector<std::string> abNames, engine::Action onComplete, engine::Action onFailed);

    std::map<std::string, Group> groups;
};

}  // namespace Kestrel
