#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

// The grid that the creation game's shapes are drawn on. Cells are numbered row by row from 0. Points are
// in the space of the map container, whose origin is its top-left corner, with y growing upward.
namespace ShapeGrid {

inline constexpr int kColumns = 19;
inline constexpr float kCellSize = 35.0f;
inline constexpr float kMargin = 22.5f;

// How many columns and rows a part covers.
struct Footprint {
    int columns = 1;
    int rows = 1;
};

// A part lying on the grid.
struct Block {
    int column = 0;
    int row = 0;
    Footprint size;

    std::vector<int> Cells() const;
    engine::Vec2 Centre() const;
};

// Reads "2:3" as two columns by three rows; nothing when the text is anything else.
std::optional<Footprint> ParseFootprint(std::string_view spec);

// Reads "0-1-19" as cell numbers; nothing when a piece is no number or a cell is named twice.
std::optional<std::vector<int>> ParseShape(std::string_view subject);

engine::Vec2 TopLeftOf(int cell);

// The block that a part would cover when it is dropped with its centre at the point.
Block BlockAt(engine::Vec2 point, Footprint size);

// True when the block stays between the first and the last column and covers free cells only.
bool Fits(const Block& block, std::span<const int> freeCells);

// The first block that fits, trying the free cells in their order as its top-left corner.
std::optional<Block> FirstFit(Footprint size, std::span<const int> freeCells);

// Takes the block's cells out of the free ones, which keep their order.
void Cover(const Block& block, std::vector<int>& freeCells);

}  // namespace ShapeGrid
