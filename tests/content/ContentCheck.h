#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/Tables.h"
#include "engine/core/Geometry.h"
#include "support/data/ShippedTables.h"
#include "support/engine/TestRun.h"

// A run on the built content, with its tables loaded.
class ContentCheck : public testing::Test {
protected:
    ContentCheck() { LoadShippedTables(); }

    TestRun run;
};

// One row of a content file. Whatever it refers to in vain fails the test under the file's and the row's
// name.
class Where {
public:
    using Pair = std::pair<int, int>;

    explicit Where(std::string place) : place(std::move(place)) {}
    Where(std::string_view file, int row) : place(fmt::format("{}, row {}", file, row)) {}

    template <class... Values>
    bool Expect(bool holds, fmt::format_string<Values...> fault, Values&&... values) const {
        if (!holds) ADD_FAILURE() << place << ": " << fmt::vformat(fault, fmt::make_format_args(values...));
        return holds;
    }

    template <class Table>
    const typename Table::Row* Row(int id) const {
        const auto* row = Kestrel::Config::GetItem<Table>(id);
        Expect(row, "{} has no row {}", engine::TypeName<Table>(), id);
        return row;
    }

    // Gives the sprite's native size.
    std::optional<engine::Vec2> Sprite(const std::string& bundle, const std::string& name) const;
    void Clip(const std::string& bundle, const std::string& name) const;
    // Reads a loose file, by its path under the content folder.
    std::optional<std::string> File(const std::string& path) const;
    void TextKey(const std::string& key) const;

    // Each of these reads a cell, and gives nothing when it is malformed.
    std::vector<int> List(const std::string& cell) const;
    std::vector<Pair> Pairs(const std::string& cell) const;
    std::vector<int> Numbers(const std::string& cell, char separator) const;
    // Pairs of an item that exists and an amount above 0.
    std::vector<Pair> Rewards(const std::string& cell) const;
    // Pairs of a condition kind and a value that a player can reach.
    std::vector<Pair> Conditions(const std::string& cell) const;
    void Condition(int kind, int value) const;

private:
    std::string place;
};

template <class Table>
Where RowOf(int id) {
    return Where(engine::TypeName<Table>() + ".json", id);
}

// Calls `check(row, where)` for each row of the table.
template <class Table, class Check>
void ForEachRow(Check check) {
    for (const auto& row : Kestrel::Config::GetDataInfo<Table>()) check(row, RowOf<Table>(row.ID));
}

// What the tables let a player reach.
int HighestLevel(int talentId);
double LowestWeight();
inline constexpr int kStartWeight = 200;
