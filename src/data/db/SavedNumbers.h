#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The numbers of the save file that the game counts with. Each such column has the range that its values
// can take; a cell outside it, or one that holds no whole number at all, is reported once in a run and read
// clamped into the range, so that no sum with it can overflow.
namespace SavedNumbers {

struct Range {
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};

// None for a column that is not counted with, such as one that no statement writes.
std::optional<Range> RangeOf(std::string_view table, std::string_view column);

struct Cell {
    const std::string& file;
    std::string_view table;
    std::string_view column;
    std::int64_t row;
};

int Read(const SQLite::Column& value, const Range& range, const Cell& where);

// The same for a number that a rule knows more of than the file does, such as the highest level.
int Clamped(std::int64_t value, const Range& range, const Cell& where);

}  // namespace SavedNumbers
