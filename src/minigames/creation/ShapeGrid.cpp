/*
 * Converts between cell numbers, blocks of cells and points, and tests blocks against a list of
 * free cells. A dropped part goes through BlockAt, which may give a block outside the shape, so
 * Fits has to be asked before Cover takes the cells out.
 */
#include "minigames/creation/ShapeGrid.h"

#include <algorithm>

#include "minigames/CellList.h"

namespace ShapeGrid {
namespace {

using engine::Vec2;

bool Holds(std::span<const int> cells, int cell) { return std::ranges::find(cells, cell) != cells.end(); }

// The distance across so many cells, to the right and downward.
Vec2 Across(int columns, int rows) {
    return Vec2{static_cast<float>(columns), static_cast<float>(-rows)} * kCellSize;
}

}  // namespace

std::vector<int> Block::Cells() const {
    std::vector<int> cells;
    for (int i = 0; i < size.columns; ++i) {
        // Column 2, row 1, size 2 by 2 gives 21, 40, 22, 41. A block past the last column would
        // run on into the next row.
        for (int j = 0; j < size.rows; ++j) cells.push_back((row + j) * kColumns + column + i);
    }
    return cells;
}

Vec2 Block::Centre() const {
    return TopLeftOf(row * kColumns + column) + Across(size.columns, size.rows) / 2;
}

std::optional<Footprint> ParseFootprint(std::string_view spec) {
    const auto numbers = CellList::Numbers(spec, ':');
    if (!numbers || numbers->size() != 2 || std::ranges::min(*numbers) < 1) return std::nullopt;
    return Footprint{numbers->front(), numbers->back()};
}

std::optional<std::vector<int>> ParseShape(std::string_view subject) {
    auto cells = CellList::Numbers(subject, '-');
    if (!cells) return std::nullopt;
    // A copy is sorted to bring duplicates together; the result keeps the text's order, which
    // FirstFit follows.
    auto sorted = *cells;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) != sorted.end()) return std::nullopt;
    return cells;
}

Vec2 TopLeftOf(int cell) { return Vec2{kMargin, -kMargin} + Across(cell % kColumns, cell / kColumns); }

Block BlockAt(Vec2 point, Footprint size) {
    // The middle of the part's top-left cell decides where it lands.
    const Vec2 corner = point - Across(size.columns - 1, size.rows - 1) / 2;
    // A 2 by 3 part centred at (57.5, -75) has its corner cell's middle at (40, -40), which gives
    // 17 and -17, so column 0 and row 0. Casts and divisions cut toward zero, so a middle less
    // than one cell beyond the left or top edge still counts as column or row 0.
    const int fromLeft = static_cast<int>(double{corner.x} - double{kMargin});
    const int fromTop = static_cast<int>(double{corner.y} + double{kMargin});
    constexpr int kStep = static_cast<int>(kCellSize);
    return {fromLeft / kStep, fromTop / -kStep, size};
}

bool Fits(const Block& block, std::span<const int> freeCells) {
    // Columns are checked here because cell 18 is followed by 19, the start of the next row. A
    // wrong row needs no check, as its numbers are not among the free cells.
    if (block.column < 0 || block.column + block.size.columns > kColumns) return false;
    return std::ranges::all_of(block.Cells(), [&](int cell) { return Holds(freeCells, cell); });
}

std::optional<Block> FirstFit(Footprint size, std::span<const int> freeCells) {
    for (const int cell : freeCells) {
        const Block block{cell % kColumns, cell / kColumns, size};
        if (Fits(block, freeCells)) return block;
    }
    return std::nullopt;
}

void Cover(const Block& block, std::vector<int>& freeCells) {
    for (const int cell : block.Cells()) std::erase(freeCells, cell);
}

}  // namespace ShapeGrid
