#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The mini-games' table cells are lists with a fixed separator, which may also stand at either end.
namespace CellList {

std::vector<std::string> Texts(std::string_view cell, char separator);

// Nothing when the cell is empty or an entry is no whole number.
std::optional<std::vector<int>> Numbers(std::string_view cell, char separator);

}  // namespace CellList
