/*
 * Tests the chapter list, the map's places and the limits of map movement as data, without opening
 * a screen. The fixture loads three steps and three places as tables and logs in; its tests then
 * complete steps through ServerHelp and read the effect back from the mainline and world modules.
 * Rows and Places turn a whole structure into one short string, so a single comparison covers
 * order, number and state together.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/defs/EventDef.h"
#include "framework/core/ModuleMgr.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/world/MapView.h"
#include "hub/world/ModuleWorld.h"
#include "support/data/TestPlayer.h"

using Kestrel::Module, Kestrel::ModuleMgr;
using testing::ElementsAre;

namespace {

// The flat list as text: "0" is the header of chapter 0, and "0.1" its second step.
std::string Rows(MainLineTreeViewItemCountMgr& tree) {
    std::vector<std::string> rows;
    for (int i = 0; const auto* range = tree.QueryTreeItemByTotalIndex(i); ++i) {
        rows.push_back(range->IsChild(i)
                           ? fmt::format("{}.{}", range->mTreeItemIndex, range->GetChildIndex(i))
                           : fmt::format("{}", range->mTreeItemIndex));
    }
    // The walk ends at the first position that finds nothing, so this catches a total that
    // disagrees with the positions that can be looked up.
    EXPECT_EQ(std::ssize(rows), tree.GetTotalItemAndChildCount());
    return fmt::format("{}", fmt::join(rows, " "));
}

TEST(ChapterRows, FollowExpansionAndIgnorePositionsOutsideTheList) {
    MainLineTreeViewItemCountMgr tree;
    EXPECT_EQ(Rows(tree), "");
    tree.AddTreeItem(3, false);
    tree.AddTreeItem(2, false);
    EXPECT_EQ(Rows(tree), "0 1");

    // With two chapters only 0 names one; -1 and 2 lie just outside on either side and must change
    // nothing.
    for (const int position : {-1, 0, 2}) tree.ToggleItemExpand(position);
    EXPECT_EQ(Rows(tree), "0 0.0 0.1 0.2 1");
    EXPECT_EQ(tree.QueryTreeItemByTotalIndex(-1), nullptr);

    // The index counts chapters, not rows: row 1 is step 0.0 here, yet chapter 1 opens. Cutting
    // the open chapter 0 from three steps to one then moves the header of chapter 1 up from row 4
    // to row 2.
    tree.SetItemExpand(1, true);
    tree.SetItemChildCount(0, 1);
    EXPECT_EQ(Rows(tree), "0 0.0 1 1.0 1.1");
    tree.Clear();
    EXPECT_EQ(Rows(tree), "");
}

// Three steps at three places. The chapters come as 2, 1, 2, and only place 1 is always shown.
class SmallTown : public testing::Test {
protected:
    // The member player is built before this body runs, so its tables exist by the time the
    // modules are added and logged in.
    SmallTown() {
        ModuleMgr::AddModule<ModuleWorld>();
        ModuleMgr::AddModule<ModuleMainline>();
        ModuleMgr::OnLogin();
    }

    // For each place, "-" while it is hidden or "+" once it shows, then the step that it hosts.
    static std::string Places() {
        std::string text;
        for (const auto& place : Module<ModuleWorld>().GetPlaces()) {
            // Only Unlock gives '+', so a place in whatever other state reads as '-'. A 0 means
            // that no step is hosted.
            text += fmt::format("{}{}", place.State == PlaceState::Unlock ? '+' : '-', place.MainlineId);
        }
        return text;
    }

    TestPlayer player{{
        {"CfgMainlineType", R"({"DataInfo": [
            {"ID": 1, "Chapter": 2, "Type": 1, "MapSceneId": 1},
            {"ID": 2, "Chapter": 1, "Type": 1, "MapSceneId": 2, "Condition": "1,1,|"},
            {"ID": 3, "Chapter": 2, "Type": 1, "MapSceneId": 3, "Condition": "1,2,|"}]})"},
        {"CfgMapScene", R"({"DataInfo": [
            {"ID": 1, "FixedDisplay": 1}, {"ID": 2}, {"ID": 3, "Condition": "1,2,|"}]})"},
    }};
};

TEST_F(SmallTown, ChaptersComeInOrderOfFirstAppearanceAndFollowProgress) {
    auto& mainline = Module<ModuleMainline>();
    ModuleMgr::OnLogin();  // a second login must not double anything
    EXPECT_EQ(Rows(mainline.TreeViewItemCountMgr), "0 1");
    // The pointer is kept across the completion below, so progress has to be written into this
    // same chapter object; a list built anew would leave it dangling.
    const auto* first = mainline.GetItemDataByIndex(0);
    ASSERT_EQ(first, mainline.GetTreeItemDataByChapter(2));
    ASSERT_EQ(first->ChildCount(), 2);
    EXPECT_FALSE(mainline.CheckMainlineInfoById(2));

    // Created after both logins, so it counts only the refresh that the completion causes.
    EventLog events{EventDef::MainlineViewRefresh};
    ServerHelp::CompleteMainline(1, player.id);
    EXPECT_EQ(events.Take().size(), 1u);
    // Chapter 2 holds steps 1 and 3, and chapter 1 holds step 2. Finishing step 1 opens step 2,
    // while step 3 stays locked because its condition names step 2.
    EXPECT_EQ(first->GetChild(0)->State, MainLineState::finish);
    EXPECT_EQ(mainline.GetItemDataByIndex(1)->GetChild(0)->State, MainLineState::Unfinish);
    EXPECT_EQ(first->GetChild(1)->State, MainLineState::Lock);
}

TEST_F(SmallTown, TheNextStepMovesFromPlaceToPlaceAndStaysAtTheLast) {
    EXPECT_EQ(Places(), "+0+2-0");
    EventLog events{EventDef::WorldFocus, EventDef::PlaceItemUpdate};

    // Step 2 is already hosted, so the places read the same and the view has no reason to move: an
    // update comes without a WorldFocus.
    ServerHelp::CompleteMainline(1, player.id);
    EXPECT_EQ(Places(), "+0+2-0");
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::PlaceItemUpdate));

    ServerHelp::CompleteMainline(2, player.id);
    EXPECT_EQ(Places(), "+0-0+3");
    EXPECT_THAT(events.Take(), ElementsAre(EventDef::WorldFocus, EventDef::PlaceItemUpdate));

    // No fourth step exists, so place 3 keeps hosting step 3, though it no longer counts as
    // unlocked.
    ServerHelp::CompleteMainline(3, player.id);
    EXPECT_EQ(Places(), "+0-0-3");
}

TEST(MapView, KeepsTheMapUnderTheScreen) {
    using engine::Vec2;
    // The limits are 750 - 1500 = -750 to 0 across, and 0 to 1900 - 1334 = 566 upwards.
    const MapView view{.mapSize = {1500, 1900}, .screenSize = {750, 1334}};
    EXPECT_EQ(view.ModifyPosition(40, -40), (Vec2{0, 0}));
    EXPECT_EQ(view.ModifyPosition(-9000, 9000), (Vec2{-750, 566}));
    // The y is 900 less half the screen height, 667. The x is not plain centring, which would give
    // 375 - 700 = -325; it ends 50 to the right of that.
    EXPECT_EQ(view.FocusOn(*ParseSite("700-900")), (Vec2{-275, 233}));

    // A map narrower than the screen makes the limits cross, as 750 - 700 = 50 lies above 0. The
    // 10 breaks both limits and gets 0, so that one wins; -10 breaks only the other and gets 50.
    const MapView narrow{.mapSize = {700, 1900}, .screenSize = {750, 1334}};
    EXPECT_EQ(narrow.ModifyPosition(10, 0).x, 0);
    EXPECT_EQ(narrow.ModifyPosition(-10, 0).x, 50);

    // A site is exactly two numbers joined by a dash, so one part, three parts or a letter gives
    // no value.
    for (const char* site : {"", "700", "a-9", "1-2-3"}) EXPECT_FALSE(ParseSite(site)) << site;
}

}  // namespace
