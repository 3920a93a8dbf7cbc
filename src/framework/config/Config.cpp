/*
 * Parses configuration texts into tables and keeps them in one shared store. A reader has to be
 * registered before its text is loaded, because a name without a reader is passed over without a
 * word. LoadAsset feeds the texts of a bundle to LoadTable one by one, so a failure part of the
 * way leaves the earlier tables loaded.
 */
#include "framework/config/Config.h"

#include <unordered_map>

#include "framework/core/Singleton.h"
#include "framework/resources/ResMgr.h"

namespace Kestrel {
namespace {

// The table classes that are known and the tables that are loaded, both by class name.
struct ConfigInner : Singleton<ConfigInner> {
    Config::Reader GetType(const std::string& entityName) const {
        const auto found = readers.find(entityName);
        return found == readers.end() ? nullptr : found->second;
    }

    std::unordered_map<std::string, Config::Reader> readers;
    std::unordered_map<std::string, std::unique_ptr<IStaticConfigBase>> dictCfgs;
};

}  // namespace

void Config::Register(const std::string& name, Reader reader) {
    ConfigInner::Instance().readers[name] = reader;
}

void Config::LoadAsset(const std::string& assetName) {
    const engine::BundlePtr bundle = ResMgr::GetAssetBundle(assetName);
    if (!bundle) engine::Fail("The bundle {} is not open", assetName);
    for (const auto& asset : bundle->Assets()) {
        if (const auto* table = dynamic_cast<const engine::TextAsset*>(asset.get()))
            LoadTable(table->Name(), table->text);
    }
}

void Config::LoadTable(const std::string& name, std::string_view text) {
    ConfigInner& inner = ConfigInner::Instance();
    const Reader read = inner.GetType(name);
    if (!read) return;
    if (inner.dictCfgs.contains(name)) engine::Fail("The table {} is loaded already", name);

    std::unique_ptr<IStaticConfigBase> table;
    try {
        table = read(text);
    } catch (const std::exception& error) {
        engine::Fail("The table {} cannot be read: {}", name, error.what());
    }
    // ToDictionary throws before it replaces its index, so the table is still stored: GetDataInfo
    // gives its rows, while GetItem finds none.
    try {
        table->ToDictionary();
    } catch (const std::exception& error) {
        engine::Log::Error("----------{}: {}", name, error.what());
    }
    // Moving the pointer leaves the table where it is, so the index's pointers to its rows stay
    // valid.
    inner.dictCfgs.emplace(name, std::move(table));
}

const IStaticConfigBase* Config::Find(const std::string& name) {
    const auto& tables = ConfigInner::Instance().dictCfgs;
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : found->second.get();
}

}  // namespace Kestrel
