/*
 * Turns cells of the save into whole numbers within the range of their column, so that a bad cell
 * yields a number in range instead of an error. RangeOf gives the range of a listed column, Read
 * applies a range to a raw cell, and Clamped applies one to a number already at hand. Whatever has
 * to be replaced is logged, while the cell itself is left as it is.
 */
#include "data/db/SavedNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"

namespace SavedNumbers {
namespace {

// Names are compared exactly, so an entry must be spelled like the schema.
struct Known {
    std::string_view table;
    std::string_view column;
    Range range;
};

// Read and Clamped end by narrowing to int, so no range may reach beyond 32 bits.
constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

// Stress has no floor: an exercise with a strong help item may take it below 0.
constexpr Known kColumns[] = {
    {"AccountEntity", "serverId", {}},
    {"PlayerEntity", "weigthExp", {}},
    {"PlayerEntity", "maxWeigthExp", {}},
    {"PlayerEntity", "stressValue", {}},
    {"PlayerEntity", "mainline", {0, kMost}},
    {"PlayerEntity", "clothesID", {}},
    {"PlayerEntity", "weightImgID", {}},
    {"PlayerEntity", "RemainStep", {}},
    {"ItemEntity", "itemId", {}},
    {"ItemEntity", "type", {}},
    {"ItemEntity", "amount", {0, kMost}},
    {"ItemEntity", "remainTime", {}},
    {"TalentEntity", "talentId", {}},
    {"TalentEntity", "exp", {0, kMost}},
    {"TalentEntity", "lv", {1, kMost}},
    {"MainlineEntity", "mainlineId", {}},
    {"MainlineEntity", "finished", {0, 1}},
    {"MainlineEntity", "battleNum", {0, kMost}},
    {"CreationEntity", "currentPass", {1, kMost}},
};

// Each cell is reported once in a run, however often it is read.
struct Reported : Kestrel::Singleton<Reported> {
    // The key leaves out the value, so a cell that turns bad in another way is not reported again.
    std::set<std::tuple<std::string, std::string, std::int64_t>> cells;
};

// Short, and with no control character that could act on a terminal.
std::string Printable(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    std::string shown;
    for (const char c : text.substr(0, kLongest)) {
        // As a signed char, a byte of UTF-8 text above 0x7f would be negative, pass as below 0x20
        // and be escaped. A tab becomes \x09.
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
    }
    return text.size() > kLongest ? shown + "..." : shown;
}

std::string Shown(const SQLite::Column& value) {
    if (value.isNull()) return "NULL";
    if (value.isBlob()) return fmt::format("a blob of {} bytes", value.getBytes());
    if (value.isFloat()) return fmt::format("{}", value.getDouble());
    if (value.isText()) return fmt::format("the text \"{}\"", Printable(value.getString()));
    return std::to_string(value.getInt64());
}

void Report(const Cell& where, const std::string& shown, const Range& range, std::int64_t used) {
    auto& cells = Reported::Instance().cells;
    if (!cells.emplace(std::string(where.table), std::string(where.column), where.row).second) return;
    engine::Log::Error("{}: {}.{} of row {} holds {}, not a whole number from {} to {}; {} is used",
                       where.file, where.table, where.column, where.row, shown, range.min, range.max, used);
}

std::int64_t Clamp(std::int64_t value, const Range& range) { return std::clamp(value, range.min, range.max); }

}  // namespace

std::optional<Range> RangeOf(std::string_view table, std::string_view column) {
    for (const Known& known : kColumns) {
        if (known.table == table && known.column == column) return known.range;
    }
    return std::nullopt;
}

int Read(const SQLite::Column& value, const Range& range, const Cell& where) {
    std::optional<std::int64_t> number;
    if (value.isInteger()) {
        number = value.getInt64();
    } else if (value.isText()) {
        // Text that is a whole number is one, as SQLite itself would have it.
        const std::string text = value.getString();
        std::int64_t parsed = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be used up: "12" counts, while "12a", " 12" and a number too long
        // for 64 bits do not.
        if (failure == std::errc() && end == text.data() + text.size() && !text.empty()) number = parsed;
    }
    // Clamping leaves a number unchanged exactly when it is in range, so good cells return here
    // unreported.
    if (number && *number == Clamp(*number, range)) return static_cast<int>(*number);

    // NULL, blobs and other text take 0 or the bound nearest to it, which is 1 for a talent's lv.
    std::int64_t used = Clamp(0, range);
    if (number) {
        used = Clamp(*number, range);
    } else if (value.isFloat() && !std::isnan(value.getDouble())) {
        const double real = value.getDouble();
        // The bounds are tested before the cast, since casting a double too large for 64 bits is
        // undefined. For finished, 0 to 1, 0.5 gives 0 and 2.5 gives 1. Even 1.0 is reported, as
        // it is not stored as an integer.
        used = real <= static_cast<double>(range.min)   ? range.min
               : real >= static_cast<double>(range.max) ? range.max
                                                        : static_cast<std::int64_t>(real);
    }
    Report(where, Shown(value), range, used);
    return static_cast<int>(used);
}

// Takes 64 bits so that a number past int is caught before it is narrowed: 2147483650 becomes
// 2147483647 when that is the maximum.
int Clamped(std::int64_t value, const Range& range, const Cell& where) {
    const std::int64_t used = Clamp(value, range);
    if (used != value) Report(where, std::to_string(value), range, used);
    return static_cast<int>(used);
}

}  // namespace SavedNumbers
