#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace Kestrel {

// The base of every row class. Each row has an integer `ID`, its key.
struct StaticConfigBaseItem {};

// A view of a table's own rows, for code that does not know their class.
class RowArray {
public:
    template <class Row>
    explicit RowArray(const std::vector<Row>& rows) : first(rows.data()), count(rows.size()) {}

    // `Row` must be the table's row class.
    template <class Row>
    std::span<const Row> As() const {
        return {static_cast<const Row*>(first), count};
    }

private:
    const void* first;
    size_t count;
};

// A configuration table, as the store sees it.
class IStaticConfigBase {
public:
    virtual ~IStaticConfigBase() = default;

    // Builds the index. Throws on a repeated ID, and the index is then left as it was.
    virtual void ToDictionary() = 0;
    // Null when no row has the id.
    virtual const StaticConfigBaseItem* GetItem(int id) const = 0;
    virtual RowArray GetDataInfo() const = 0;
};

// What every table class is: its rows in file order, and an index into them.
template <class RowClass>
class StaticConfigTable : public IStaticConfigBase {
public:
    using Row = RowClass;

    StaticConfigTable() = default;
    // A copy's index would point into the original.
    StaticConfigTable(const StaticConfigTable&) = delete;
    StaticConfigTable& operator=(const StaticConfigTable&) = delete;

    void ToDictionary() override {
        std::unordered_map<int, const Row*> index(DataInfo.size());
        for (const Row& row : DataInfo) {
            if (!index.emplace(row.ID, &row).second) engine::Fail("the ID {} is repeated", row.ID);
        }
        DictInfo = std::move(index);
    }

    const Row* GetItem(int id) const override {
        const auto found = DictInfo.find(id);
        return found == DictInfo.end() ? nullptr : found->second;
    }

    RowArray GetDataInfo() const override { return RowArray(DataInfo); }

    std::vector<Row> DataInfo;
    ENGINE_FIELDS(DataInfo)

private:
    std::unordered_map<int, const Row*> DictInfo;
};

}  // namespace Kestrel
