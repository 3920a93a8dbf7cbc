/*
 * Turns a zip file, or the plain folder of the built-in resources, into typed assets, and keeps
 * the open bundles in one Library held by the Registry. Opening a bundle also opens those its
 * templates take from and, if it has templates, those the styles take from. Opener copies the
 * shared state it needs when it is called, so that the opening itself fills a private map, which
 * Load and LoadNow then merge into the Library. A bundle that fails is logged and kept out of the
 * Library, so asking for it again tries again.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include <filesystem>

#include "engine/assets/Sprite.h"
#include "engine/assets/Styles.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Json.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// From an entry's name to its bytes.
using Entries = std::map<std::string, std::string>;

// Read from sprites.index by asset name. A picture that the index does not list gets these
// defaults.
struct SpriteInfo {
    float scale = 1;
    std::vector<float> border;
    ENGINE_FIELDS(scale, border)
};

Entries ReadZip(const std::string& path) {
    // In bytes, 268,435,456. It is compared before the resize below, so a wrong size in the zip's
    // directory cannot claim more memory than this for one entry.
    constexpr zip_uint64_t kLargestEntry = 256 << 20;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr),
                                                             zip_discard);
    if (!zip) Fail("it is missing or is no zip file");

    Entries entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0 || entry.size > kLargestEntry) Fail("it is damaged");
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), i, 0),
                                                                      zip_fclose);
        std::string& bytes = entries[entry.name];
        bytes.resize(entry.size);
        // The checksum is compared only by a read that meets the entry's end.
        char beyond = 0;
        if (!file || zip_fread(file.get(), bytes.data(), entry.size) != std::ssize(bytes) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            Fail("its entry {} is damaged", entry.name);
        }
    }
    return entries;
}

Entries ReadFolder(const fs::path& folder) {
    Entries entries;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (auto bytes = ReadFile(file.path()))
            entries[file.path().lexically_relative(folder)] = std::move(*bytes);
    }
    return entries;
}

SpritePtr MakeSprite(const std::string& source, std::string name, std::string file, bool packed,
                     SpriteInfo info) {
    TexturePtr texture =
        packed ? Texture::FromPacked(source, std::move(file)) : Texture::FromPng(source, std::move(file));
    if (!texture) return nullptr;
    // Makes the four indexes below valid: a border of {8, 8} becomes 8, 8, 0, 0, and a longer one
    // is cut.
    info.border.resize(4);
    // The Sprite divides by the scale, so zero or a negative number becomes 1.
    return std::make_shared<Sprite>(std::move(name), std::move(texture), info.scale > 0 ? info.scale : 1,
                                    Insets{info.border[0], info.border[1], info.border[2], info.border[3]});
}

// A bundle with a null entry could not be opened.
using BundleMap = std::map<std::string, BundlePtr, std::less<>>;

struct Library {
    BundleMap open;
};

// Adds the bundle to the map, and then whatever it depends on.
void Open(const std::string& folder, const std::string& name, const std::set<std::string>& ofStyles,
          bool willBeDrawn, BundleMap& map) {
    // The null entry goes in before the bundle is read, which ends cycles: when a uses b and b
    // uses a, the second visit to a returns here.
    if (!map.try_emplace(name).second) return;
    try {
        // When the constructor throws, the null entry stays as the mark of failure. A broken
        // dependency is caught in its own call, so the bundle that needs it still opens.
        const BundlePtr bundle = map[name] = std::make_shared<Bundle>(folder, name, willBeDrawn);
        for (const std::string& other : bundle->Dependencies())
            Open(folder, other, ofStyles, willBeDrawn, map);
        // A bundle with templates counts itself among its dependencies, so an empty set means that
        // it has none and needs nothing for the styles.
        if (bundle->Dependencies().empty()) return;
        for (const std::string& other : ofStyles) Open(folder, other, ofStyles, willBeDrawn, map);
    } catch (const std::exception& error) {
        Log::Error("The bundle {}/{} cannot be opened: {}", folder, name, error.what());
    }
}

// What opens the bundle, on any thread.
auto Opener(const std::string& name) {
    // The captures are filled while Opener runs, on the caller's thread; the returned function
    // reads neither the Registry nor Run.
    return [name, folder = Paths::Content(), ofStyles = Registry::Get<Styles>().Dependencies(),
            willBeDrawn = !Run::IsHeadless(), known = Registry::Get<Library>().open]() mutable {
        BundleMap map = known;
        Open(folder, name, ofStyles, willBeDrawn, map);
        // Leaves only what is new and did open. With common known, opening a menu that uses common
        // and a broken extra returns just menu.
        std::erase_if(map, [&](const auto& entry) { return !entry.second || known.contains(entry.first); });
        return map;
    };
}

BundlePtr FindOpen(const std::string& name) {
    const BundleMap& open = Registry::Get<Library>().open;
    const auto entry = open.find(name);
    return entry == open.end() ? nullptr : entry->second;
}

}  // namespace

Bundle::Bundle(const std::string& contentFolder, std::string bundleName, bool willBeDrawn)
    : name(std::move(bundleName)) {
    const std::string path = contentFolder + "/" + name;
    Entries entries = name == kResources ? ReadFolder(path) : ReadZip(path);
    std::map<std::string, SpriteInfo> spriteInfo;
    // Extracting the index also keeps it from becoming a text asset in the loop below.
    if (const auto index = entries.extract("sprites.index")) FromJson(ParseJson(index.mapped()), spriteInfo);

    for (auto& [file, bytes] : entries) {
        const std::string kind = fs::path(file).extension();
        // For ui/button.png in the resources this is ui/button, and the source is
        // resources/ui/button.
        const std::string assetName = fs::path(file).replace_extension();
        const std::string source = name + "/" + assetName;
        std::shared_ptr<Asset> asset;
        if (kind == ".png" || kind == ".pixels") {
            SpritePtr sprite =
                MakeSprite(source, assetName, std::move(bytes), kind == ".pixels", spriteInfo[assetName]);
            if (sprite && willBeDrawn && name == kResources) sprite->texture->Prepare();
            asset = std::move(sprite);
        } else if (kind == ".mp3") {
            asset = std::make_shared<AudioClip>(assetName, std::move(bytes), source);
        } else if (kind != ".xml") {
            asset = std::make_shared<TextAsset>(assetName, std::move(bytes));
        } else {
            try {
                auto root = std::make_shared<const Element>(Element::Parse(bytes, source));
                // Counting itself marks the bundle as one with templates, which needs what the styles use
                // too.
                dependencies.insert(name);
                CollectBundles(*root, dependencies);
                asset = std::make_shared<Template>(assetName, std::move(root), false);
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
            }
        }
        if (!asset) continue;
        // Names may repeat across kinds, as with a picture and a text both called intro; Find
        // picks by type.
        byName.emplace(assetName, asset);
        // Templates among the resources name their pictures without a folder.
        if (assetName.find('/') != std::string::npos) byName.emplace(fs::path(file).stem(), asset);
        assets.push_back(std::move(asset));
    }
}

Future<BundlePtr> Bundles::Load(const std::string& name) {
    Future<BundlePtr> future;
    auto opened = std::make_shared<BundleMap>();
    Jobs::Post([opened, open = Opener(name)]() mutable { *opened = open(); },
               [opened, future, name, before = FindOpen(name)] {
                   // merge skips names already present, so if the same bundle was opened in the
                   // meantime, that one stays and is what FindOpen gives.
                   Registry::Get<Library>().open.merge(*opened);
                   // A bundle that was open when Load was called is handed over even if it has
                   // been unloaded since, because the capture holds it.
                   future.Set(before ? before : FindOpen(name));
               });
    return future;
}

BundlePtr Bundles::LoadNow(const std::string& name) {
    if (BundlePtr bundle = FindOpen(name)) return bundle;
    Registry::Get<Library>().open.merge(Opener(name)());
    return FindOpen(name);
}

// Drops only the Library's own reference; the bundles it depends on stay open.
void Bundles::Unload(const std::string& name) { Registry::Get<Library>().open.erase(name); }

}  // namespace engine
