/*
 * Holds every shipped config table against the row type that the code reads it into. The test
 * walks the types in StaticConfig::AllTables, collects the field names of each Row and passes them
 * to ExpectRowsToHave, which finds the JSON of the same name and compares its rows both ways.
 */
#include <set>

#include "content/ContentCheck.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Json.h"

namespace {

using TableFiles = ContentCheck;

void ExpectRowsToHave(const std::string& table, const std::set<std::string>& fields) {
    const auto file = engine::Bundles::Find<engine::TextAsset>("config/" + table);
    ASSERT_TRUE(file) << table << ".json is missing";
    const engine::Json json = engine::ParseJson(file->text);
    std::set<int> ids;
    for (const engine::Json& row : json.at("DataInfo")) {
        // A row without an ID reads as 0, so two such rows are reported as a repeat.
        const int id = row.value("ID", 0);
        const Where where(table + ".json", id);
        where.Expect(ids.insert(id).second, "repeats an id");
        for (const std::string& field : fields) where.Expect(row.contains(field), "lacks {}", field);
        for (const auto& cell : row.items())
            where.Expect(fields.contains(cell.key()), "{} is no field", cell.key());
    }
}

// The loader forgives a misspelt key, a missing one and a misnamed file, which then read as zeros.
TEST_F(TableFiles, EveryTableIsThereAndEveryRowHasItsFieldsAndItsOwnId) {
    size_t tables = 0;
    StaticConfig::AllTables::ForEach([&]<class Table>() {
        ++tables;
        std::set<std::string> fields;
        typename Table::Row sample;
        engine::ForEachField(sample, [&](const char* name, auto&) { fields.emplace(name); });
        ExpectRowsToHave(engine::TypeName<Table>(), fields);
    });
    // Each type has looked for its own file above, so an extra file shows as a larger count.
    EXPECT_EQ(engine::Bundles::LoadNow("config")->Assets().size(), tables) << "a file names no table";
}

}  // namespace
