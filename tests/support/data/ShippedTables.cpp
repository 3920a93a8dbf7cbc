#include "support/data/ShippedTables.h"

#include "data/config/Tables.h"
#include "engine/core/Files.h"
#include "engine/core/Run.h"

void LoadShippedTables(const std::map<std::string, std::string>& replaced) {
    StaticConfig::RegisterTables();
    const std::string folder = engine::Paths::BuiltContent() + "/../../../content/bundles/config/";
    StaticConfig::AllTables::ForEach([&]<class Table>() {
        const std::string& name = engine::TypeName<Table>();
        Kestrel::Config::LoadTable(name, replaced.contains(name)
                                             ? replaced.at(name)
                                             : engine::ReadFile(folder + name + ".json").value());
    });
}
