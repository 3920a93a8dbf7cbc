/*
 * Opens asset bundles on request, counts their holders and closes a bundle when its last holder
 * lets go. Requests run as tasks on Global's Context: Acquire opens or counts the bundle, then the
 * callback runs. The base bundle brings along those its manifest lists, and UnLoadAB gives them
 * back when the base closes. Every successful load adds one reference, which UnLoadAB takes off
 * again.
 */
#include "framework/resources/ResMgr.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Strings.h"
#include "framework/core/Global.h"
#include "framework/core/Singleton.h"

namespace Kestrel {
namespace {

using engine::Action, engine::BundlePtr, engine::Task;

// The bundle that lists, one name to a line, the bundles to open and close together with it.
constexpr const char* baseABName = "StreamingAssets";
constexpr const char* kManifestName = "AssetBundleManifest";

// One open bundle, and how many hold it.
struct AssetBundleRef {
    bool CheckCanUnload() const { return ReferenceCount == 0; }

    BundlePtr ABPackage;
    int ReferenceCount = 0;
};

struct ResMgrInner : Singleton<ResMgrInner> {
    std::map<std::string, AssetBundleRef> abDict;
    std::map<std::string, engine::Future<BundlePtr>> abIsLoading;
    std::vector<std::string> dependABNames;
    // Which bundles of the running batch are done.
    std::map<std::string, bool> _dictPro;

    // A second request for a bundle that is being opened waits for the same file.
    Task Acquire(std::string abName) {
        // An open bundle only gains a holder, and the request goes on in the next frame.
        if (abDict.contains(abName)) {
            ++abDict[abName].ReferenceCount;
            co_await engine::NextFrame();
            co_return;
        }
        if (!abIsLoading.contains(abName)) abIsLoading[abName] = engine::Bundles::Load(abName);
        // A copy, since the first waiter to resume erases the entry from abIsLoading.
        const engine::Future<BundlePtr> opening = abIsLoading[abName];
        const BundlePtr bundle = co_await opening;
        // True only for the first of several waiters, so the base's dependencies are acquired once
        // per opening.
        const bool isFirst = abIsLoading.erase(abName) > 0;
        // A failed load leaves no entry in abDict, which is how LoadAsyncAB tells failure from
        // success.
        if (!bundle) co_return;

        abDict[abName].ABPackage = bundle;
        ++abDict[abName].ReferenceCount;
        if (abName == baseABName && isFirst) co_await AcquireDependencies(bundle);
    }

    Task AcquireDependencies(BundlePtr base) {
        dependABNames.clear();
        if (const auto manifest = base->Find<engine::TextAsset>(kManifestName)) {
            for (const std::string_view name : engine::Words(manifest->text))
                dependABNames.emplace_back(name);
        }
        // Goes by index because the list is a member that UnLoadAB can empty while this task is
        // suspended; iterators would not survive that.
        for (size_t i = 0; i < dependABNames.size(); ++i) co_await Acquire(dependABNames[i]);
    }

    // The strings and actions are taken by value, as the task outlives the call that starts it.
    Task LoadAsyncAB(std::string abName, Action callback, Action fail) {
        co_await Acquire(abName);
        if (const Action& outcome = abDict.contains(abName) ? callback : fail) outcome();
    }
};

ResMgrInner& Inner() { return ResMgrInner::Instance(); }

// Makes no entry in abDict, so there is no reference to give back through UnLoadAB.
Task DeliverResources(std::function<void(const BundlePtr&)> callback) {
    const engine::Future<BundlePtr> opening = engine::Bundles::Load(engine::Bundle::kResources);
    const BundlePtr resources = co_await opening;
    callback(resources);
}

template <class T>
std::shared_ptr<T> Expect(const std::string& abName, std::string_view resName, std::string_view kind) {
    // A bundle that only a template asked for is open too, although nobody counts a reference to it.
    auto asset = engine::Bundles::Find<T>(fmt::format("{}/{}", abName, resName));
    // The caller still gets the null and has to deal with it, as Instantiate does.
    if (!asset) engine::Log::Error("There is no {} \"{}\" in the bundle {}", kind, resName, abName);
    return asset;
}

}  // namespace

void ResMgr::LoadAsyncAB(std::string abName, Action callback) {
    LoadBundle(std::move(abName), std::move(callback), {});
}

void ResMgr::LoadBundle(std::string abName, Action callback, Action fail) {
    Global::StartTask(Inner().LoadAsyncAB(std::move(abName), std::move(callback), std::move(fail)));
}

void ResMgr::LoadAsyncAB(std::string abName, const engine::Object* owner, Action callback) {
    // If the owner goes away during the load, only the callback is dropped; the bundle is still
    // opened and its reference counted.
    LoadAsyncAB(std::move(abName), [held = engine::Ref(owner), callback = std::move(callback)] {
        if (held) callback();
    });
}

void ResMgr::LoadAsyncABList(std::vector<std::string> abNames, Action compelete) {
    // All marks are set before the first load starts. Otherwise an early finisher could be one of
    // one, and the batch would seem complete.
    for (const std::string& name : abNames) Inner()._dictPro[name] = false;
    for (const std::string& name : abNames) {
        LoadAsyncAB(name, [name, compelete] {
            OnUpdateProgress(name, [&](int percent) {
                if (percent < 100) return;
                // Cleared before compelete runs, so that compelete can start a new batch.
                Inner()._dictPro.clear();
                compelete();
            });
        });
    }
}

void ResMgr::OnUpdateProgress(const std::string& adName, const std::function<void(int)>& callback) {
    auto& marks = Inner()._dictPro;
    marks[adName] = true;
    const auto done = std::ranges::count_if(marks, [](const auto& mark) { return mark.second; });
    // The cast cuts the fraction off: 2 of 3 gives 66, and 100 is reached when all are marked.
    callback(static_cast<int>(static_cast<float>(done) / static_cast<float>(marks.size()) * 100));
}

void ResMgr::LoadABResListAsync(std::string abName, std::vector<std::string> resArr, Action callback) {
    LoadAsyncAB(abName, [=] {
        size_t found = 0;
        for (const std::string& name : resArr) found += TakeAsset<engine::Sprite>(abName, name) != nullptr;
        // An empty list does not call back, nor does one with a sprite missing.
        if (found > 0 && found == resArr.size()) callback();
    });
}

void ResMgr::LoadResources(std::function<void(const BundlePtr&)> callback) {
    Global::StartTask(DeliverResources(std::move(callback)));
}

// The bundle has to be open; at throws std::out_of_range for any other name.
void ResMgr::AddReference(const std::string& abName) { ++Inner().abDict.at(abName).ReferenceCount; }

void ResMgr::UnLoadAB(const std::string& abName, bool bForce) {
    const auto open = Inner().abDict.find(abName);
    if (open == Inner().abDict.end()) return;
    // With two holders the count falls to 1 and the bundle stays open; the next call brings it to
    // 0 and closes it. bForce closes it at any count.
    --open->second.ReferenceCount;
    if (!open->second.CheckCanUnload() && !bForce) return;
    engine::Bundles::Unload(abName);
    const bool isBase = abName == baseABName;
    Inner().abDict.erase(open);
    if (!isBase) return;
    // The list is emptied before the loop, which works on its own copy. Each dependency loses one
    // reference and stays open if somebody else holds it.
    for (const std::string& name : std::exchange(Inner().dependABNames, {})) UnLoadAB(name);
}

void ResMgr::ClearAB() {
    // Pays no heed to the counts. The table is already empty while the bundles are being closed.
    for (const auto& [name, bundle] : std::exchange(Inner().abDict, {})) engine::Bundles::Unload(name);
}

// Null also while the bundle is still being opened.
BundlePtr ResMgr::GetAssetBundle(const std::string& abName) {
    const auto open = Inner().abDict.find(abName);
    return open == Inner().abDict.end() ? nullptr : open->second.ABPackage;
}

int ResMgr::GetReferenceCount(const std::string& abName) {
    // Looking first keeps the operator[] from adding an entry for a bundle that is not open.
    return GetAssetBundle(abName) ? Inner().abDict[abName].ReferenceCount : 0;
}

engine::SpritePtr ResMgr::GetSprite(const std::string& abName, std::string_view resName) {
    return Expect<engine::Sprite>(abName, resName, "sprite");
}

engine::Node* ResMgr::Instantiate(const std::string& abName, std::string_view resName, engine::Node* parent) {
    const auto found = Expect<engine::Template>(abName, resName, "template");
    // A missing template still yields a node, a newly created one with the resource's name, so
    // callers get something to work on.
    return found ? found->Instantiate(parent) : engine::Node::Create(std::string(resName), parent);
}

}  // namespace Kestrel
