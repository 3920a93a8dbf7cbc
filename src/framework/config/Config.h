#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "framework/config/IStaticConfigBase.h"

namespace Kestrel {

// The store of configuration tables. Rows stay where they are for the whole run, so pointers to them may be
// kept.
//
//     const CfgItemTypeItem* item = Config::GetItem<CfgItemType>(id);
//     for (const CfgSoundItem& sound : Config::GetDataInfo<CfgSound>()) ...
class Config {
public:
    // Makes a table of one class from its text.
    using Reader = std::unique_ptr<IStaticConfigBase> (*)(std::string_view text);

    // Makes a table class known by its name. RegisterTable, in TableReader.h, is the usual way to call it.
    static void Register(const std::string& name, Reader reader);

    // Reads every table of a bundle that is open, and throws when it is not. See LoadTable.
    static void LoadAsset(const std::string& assetName);

    // Reads one table, or does nothing when no table class has that name. Throws when the text is malformed
    // or the table is loaded already. A repeated ID is logged, and leaves the table without its index.
    static void LoadTable(const std::string& name, std::string_view text);

    // Null when the table lacks the row or is not loaded.
    template <class T, std::same_as<typename T::Row> Row = typename T::Row>
    static const Row* GetItem(int id) {
        const IStaticConfigBase* table = Find(engine::TypeName<T>());
        return table ? static_cast<const Row*>(table->GetItem(id)) : nullptr;
    }

    // GetItem for a row that ought to exist: a missing one is also logged as an error.
    template <class T>
    static const typename T::Row* Expect(int id) {
        const auto* row = GetItem<T>(id);
        if (!row) engine::Log::Error("{} has no row {}", engine::TypeName<T>(), id);
        return row;
    }

    // All rows in file order; none when the table is not loaded.
    template <class T, std::same_as<typename T::Row> Row = typename T::Row>
    static std::span<const Row> GetDataInfo() {
        const IStaticConfigBase* table = Find(engine::TypeName<T>());
        return table ? table->GetDataInfo().As<Row>() : std::span<const Row>();
    }

private:
    static const IStaticConfigBase* Find(const std::string& name);
};

}  // namespace Kestrel
