/*
 * Splits table cells after trimming the separator from both ends, so ";3;5;" gives 3 and 5.
 */
#include "minigames/CellList.h"

#include "engine/core/Strings.h"

namespace CellList {

std::vector<std::string> Texts(std::string_view cell, char separator) {
    return engine::Split(engine::Trim(cell, {&separator, 1}), separator);
}

std::optional<std::vector<int>> Numbers(std::string_view cell, char separator) {
    std::vector<int> numbers;
    for (const std::string& entry : Texts(cell, separator)) {
        const auto number = engine::ParseInt(entry);
        // One bad entry discards the whole list, so callers never get a shortened one.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace CellList
