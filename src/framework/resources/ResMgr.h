#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace Kestrel {

// Opens bundles in the background, counts who holds them, and hands out their assets: engine::Sprite,
// Template, TextAsset and AudioClip. A bundle that cannot be opened leaves an error line and never calls
// back.
class ResMgr {
public:
    template <class T>
    using AssetCallback = std::function<void(std::shared_ptr<T>)>;

    // Adds one reference. The callback always comes in a later frame.
    static void LoadAsyncAB(std::string abName, engine::Action callback = {});
    // The callback is dropped if its owner is gone by then.
    static void LoadAsyncAB(std::string abName, const engine::Object* owner, engine::Action callback);
    static void LoadAsyncABList(std::vector<std::string> abNames, engine::Action compelete);
    // Adds a reference for the bundle and another for the asset. When either is missing, `fail` runs in
    // place of the callback.
    template <class T>
    static void LoadABResAsync(std::string abName, std::string resName, AssetCallback<T> callback,
                               engine::Action fail = {}) {
        const auto deliver = [=] {
            if (const auto asset = TakeAsset<T>(abName, resName)) return callback(asset);
            if (fail) fail();
        };
        LoadBundle(abName, deliver, fail);
    }
    // Calls back once every one of the sprites has arrived.
    static void LoadABResListAsync(std::string abName, std::vector<std::string> resArr,
                                   engine::Action callback);
    // A built-in resource, by path. Always calls back, with null when there is none.
    template <class T>
    static void LoadResAsync(std::string resName, AssetCallback<T> callback) {
        LoadResources([=](const engine::BundlePtr& all) { callback(all ? all->Find<T>(resName) : nullptr); });
    }

    // Gives back one reference. The bundle closes with its last, or at once when forced.
    static void UnLoadAB(const std::string& abName, bool bForce = false);
    static void ClearAB();

    // Null unless the bundle is open.
    static engine::BundlePtr GetAssetBundle(const std::string& abName);
    static int GetReferenceCount(const std::string& abName);
    template <class T>
    static std::shared_ptr<T> GetRes(const std::string& abName, std::string_view resName) {
        const engine::BundlePtr bundle = GetAssetBundle(abName);
        return bundle ? bundle->Find<T>(resName) : nullptr;
    }
    static std::shared_ptr<engine::Asset> GetObject(const std::string& abName, std::string_view resName) {
        return GetRes<engine::Asset>(abName, resName);
    }

    // GetRes for what ought to be there: when it is not, these leave an error line, and give no sprite
    // or an empty node.
    static engine::SpritePtr GetSprite(const std::string& abName, std::string_view resName);
    static engine::Node* Instantiate(const std::string& abName, std::string_view resName,
                                     engine::Node* parent);

    // Marks a bundle of the running batch as done, and reports how much of the batch is, in percent.
    static void OnUpdateProgress(const std::string& adName, const std::function<void(int)>& callback);

private:
    template <class T>
    static std::shared_ptr<T> TakeAsset(const std::string& abName, std::string_view resName) {
        const auto asset = GetRes<T>(abName, resName);
        asset ? AddReference(abName) : engine::Log::Info("load res failed");
        return asset;
    }
    static void LoadBundle(std::string abName, engine::Action callback, engine::Action fail);
    static void AddReference(const std::string& abName);
    static void LoadResources(std::function<void(const engine::BundlePtr&)> callback);
};

}  // namespace Kestrel
