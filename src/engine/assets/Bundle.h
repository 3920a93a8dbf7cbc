#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Task.h"

namespace engine {

// The assets of one file of the content: sprites, templates, texts and audio clips.
class Bundle {
public:
    // The name under which the built-in resources are kept. Their assets go by path, without the extension.
    static constexpr const char* kResources = "resources";

    // Reads the bundle from the content folder, and throws when it cannot. Safe off the main thread. The
    // built-in resources are few and are what the first screen shows, so a game that draws has their
    // pictures decoded here, where it does not hold up a frame.
    Bundle(const std::string& contentFolder, std::string name, bool willBeDrawn = false);

    const std::string& Name() const { return name; }
    const std::vector<std::shared_ptr<Asset>>& Assets() const { return assets; }
    // The other bundles that its templates take from.
    const std::set<std::string>& Dependencies() const { return dependencies; }

    template <class T>
    std::shared_ptr<T> Find(std::string_view assetName) const {
        for (auto [entry, end] = byName.equal_range(assetName); entry != end; ++entry) {
            if (auto asset = std::dynamic_pointer_cast<T>(entry->second)) return asset;
        }
        return nullptr;
    }

private:
    std::string name;
    std::vector<std::shared_ptr<Asset>> assets;
    std::multimap<std::string, std::shared_ptr<Asset>, std::less<>> byName;
    std::set<std::string> dependencies;
};

using BundlePtr = std::shared_ptr<const Bundle>;

// The open bundles.
namespace Bundles {

// Opens a bundle, and those it depends on, in the background. Null, with an error line, when it is broken.
Future<BundlePtr> Load(const std::string& name);
// The same while the caller waits, for tools and tests.
BundlePtr LoadNow(const std::string& name);
// Assets already taken from it stay usable.
void Unload(const std::string& name);

// From "bundle/name"; null when there is no such asset.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    const size_t slash = path.find('/');
    const BundlePtr bundle = slash == path.npos ? nullptr : LoadNow(std::string(path.substr(0, slash)));
    return bundle ? bundle->Find<T>(path.substr(slash + 1)) : nullptr;
}

}  // namespace Bundles
}  // namespace engine
