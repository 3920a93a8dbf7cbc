#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/defs/GoodsInfo.h"

// Where a text came from, for an error line to name.
struct CellOf {
    std::string_view table;
    int row = 0;
};

// Reads the list strings of table cells whole or not at all: a malformed one is logged, and gives none.
namespace TableCells {

std::optional<std::vector<int>> List(std::string_view text, CellOf source);
std::optional<std::vector<std::pair<int, int>>> Pairs(std::string_view text, CellOf source);
// Pairs of item id and amount, every item of which exists. The item id 0 stands for nothing, and is left out.
std::optional<std::vector<GoodsInfo>> Rewards(std::string_view text, CellOf source);

}  // namespace TableCells
