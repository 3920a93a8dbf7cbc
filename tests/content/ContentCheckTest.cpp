/*
 * Feeds the content checks one bad input after another and expects each to be reported under the
 * file and row that the Where was made with.
 */
#include <gtest/gtest-spi.h>

#include "content/ContentCheck.h"

namespace {

// A check that let these through would pass on any content.
TEST_F(ContentCheck, NamesTheFileAndRowOfEachKindOfFault) {
    const Where where("Sample.json", 7);
    const std::function<void()> faults[] = {
        [&] { where.Row<StaticConfig::CfgItemType>(-1); },
        [&] { where.Sprite("item", "no_such_sprite"); },
        [&] { where.Sprite("no_such_bundle", "item_1001"); },
        [&] { where.Clip("sound", "no_such_clip"); },
        [&] { where.File("Story/no_such_story.json"); },
        [&] { where.TextKey("no_such_key"); },
        [&] { where.List("1,x,"); },
        [&] { where.Pairs("1001,50|"); },
        [&] { where.Pairs("1001,50,3,|"); },
        [&] { where.Rewards("1001,0,|"); },
        [&] { where.Conditions("9,1,|"); },
        [&] { where.Conditions("5,999,|"); },
    };
    // The macro wants exactly one failure that contains this text, so an input must break a single
    // rule: "1001,0,|" names an existing item and fails by its amount alone.
    for (const auto& fault : faults) EXPECT_NONFATAL_FAILURE(fault(), "Sample.json, row 7: ");
}

}  // namespace
