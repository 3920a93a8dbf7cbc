/*
 * Pins down the arithmetic of a grid 19 cells wide, where a cell is row * 19 + column: dropping a
 * block at a point, checking it against the free cells, finding a place for it and parsing the
 * text forms.
 */
#include "minigames/creation/ShapeGrid.h"

#include <gmock/gmock.h>

using namespace ShapeGrid;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ShapeGrid, ADropTakesThePointAsThePartsCentre) {
    const Block block = BlockAt({75, -75}, {2, 2});
    EXPECT_THAT(block.Cells(), UnorderedElementsAre(20, 21, 39, 40));
    EXPECT_EQ(block.Centre(), (engine::Vec2{92.5f, -92.5f}));
    EXPECT_THAT(BlockAt({74.9f, -74.9f}, {2, 2}).Cells(), UnorderedElementsAre(0, 1, 19, 20));
    EXPECT_THAT(BlockAt({40, -110}, {1, 3}).Cells(), ElementsAre(19, 38, 57));
}

TEST(ShapeGrid, ABlockNeedsFreeCellsAndNeverWraps) {
    const std::vector cells{0, 1, 18, 19, 20, 37, 38};
    EXPECT_TRUE(Fits({0, 0, {2, 2}}, cells));
    EXPECT_FALSE(Fits({0, 1, {2, 2}}, cells));
    // Cells 18, 19, 37 and 38 are all listed as free, so only the column bound can refuse this
    // block.
    EXPECT_FALSE(Fits({18, 0, {2, 2}}, cells));
    EXPECT_FALSE(Fits({-1, 1, {1, 1}}, cells));
    EXPECT_FALSE(Fits({19, 0, {1, 1}}, cells));
}

TEST(ShapeGrid, FirstFitGoesByTheOrderOfTheFreeCells) {
    std::vector cells{7, 5, 24, 0, 19};
    // 7 lacks 26 below it, so 5 with 24 is taken before 0 with 19 is reached.
    Cover(FirstFit({1, 2}, cells).value(), cells);
    EXPECT_THAT(cells, ElementsAre(7, 0, 19));
    EXPECT_FALSE(FirstFit({1, 3}, cells));
}

TEST(ShapeGrid, RefusesMalformedCells) {
    for (const char* spec : {"", "2", "2:x", "0:2", "1:2:3"}) EXPECT_FALSE(ParseFootprint(spec)) << spec;
    for (const char* subject : {"", "1--2", "1-a", "3-4-3"}) EXPECT_FALSE(ParseShape(subject)) << subject;
}
