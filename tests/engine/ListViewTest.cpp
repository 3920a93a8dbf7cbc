/*
 * Drives a list view with taps, drags and the wheel, and checks which rows it shows, where they
 * stand and which nodes it reuses. The view is 400 high around the middle of the scene, so its top
 * is at 200 and its bottom at -200, and rows fill it downwards. Make builds the list and supplies
 * the callback that picks a node for each index; clicks come back through clicked. Rows have
 * different heights that the list learns only by making them, and most of the expected positions
 * are worked out from those heights.
 */
#include "engine/ui/ListView.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "support/engine/TestScene.h"

using namespace engine;

namespace {

class ListViewTest : public testing::Test {
protected:
    // Rows whose index is in tall are 300 high and the others 100. The callback looks there
    // whenever it makes a row, so tall is filled before this call.
    ListView* Make(const std::string& attributes, int count) {
        auto* view = scene
                         .Build("<ListView size='400' " + attributes + R"(><Templates>
            <Button name="Short" size="100"/><Button name="Tall" size="100 300"/>
            </Templates></ListView>)")
                         ->GetComponent<ListView>();
        view->Init(count, [this](ListView& list, int index) {
            Node* item = list.NewItem(tall.contains(index) ? "Tall" : "Short");
            // Nodes are reused for other rows, so Set replaces the handler and with it the index
            // it reports.
            item->GetComponent<Button>()->onClick.Set([this, index] { clicked = index; });
            return item;
        });
        return view;
    }

    TestScene scene;
    std::set<int> tall;
    int clicked = -1;
};

TEST_F(ListViewTest, ReusesAFewNodesForRowsOfDifferingHeight) {
    tall = {1};
    ListView* list = Make("", 100'000);
    // Row 0 reaches from 200 to 100 and the tall row 1 from 100 to -200, so -150 lies in row 1.
    scene.Tap({0, -150});
    EXPECT_EQ(clicked, 1);
    list->ScrollToItem(5000);
    // Row 5000 stands at the top, from 200 to 100, so 50 falls in the one after it.
    scene.Tap({0, 50});
    EXPECT_EQ(clicked, 5001);
    // Four rows fill the view, which leaves room for a few spare nodes but none for one per row.
    EXPECT_LE(list->Content()->ChildCount(), 7);

    const Node* before = list->ShownItem(5002);
    // The rows on show still exist, so their nodes must be kept and not made again.
    list->SetCount(90'000, false);
    EXPECT_EQ(list->ShownItem(5002), before);
    // Two rows of 100 and 300 just fill the 400, so nothing is left to scroll.
    list->SetCount(2, false);
    EXPECT_EQ(list->Offset(), 0);
    EXPECT_EQ(list->ShownItem(2), nullptr);
}

TEST_F(ListViewTest, ScrollingToAnItemFindsItPastRowsOfUnknownHeight) {
    for (int index = 0; index < 200; index += 3) tall.insert(index);
    ListView* list = Make("", 200);
    const Rect view = list->GetNode()->WorldRect();
    // Row 120 is a tall one and 199 a short one. The rows jumped over have not been made, so their
    // heights can only be guessed at first.
    for (const int index : {120, 199}) {
        list->ScrollToItem(index);
        const Node* item = list->ShownItem(index);
        ASSERT_NE(item, nullptr) << index;
        // The last one cannot come to the top, so it stands at the bottom.
        if (index == 199)
            EXPECT_NEAR(item->WorldRect().min.y, view.min.y, 0.01);
        else
            EXPECT_NEAR(item->WorldRect().max.y, view.max.y, 0.01);
    }
}

TEST_F(ListViewTest, AnItemThatChangesSizeOnARefreshIsPutInPlaceAgain) {
    float height = 100;
    auto* list =
        scene
            .Build(R"(<ListView size="400" across="2"><Templates><Node name="Cell" size="100"/></Templates>
        </ListView>)")
            ->GetComponent<ListView>();
    list->Init("Cell", [&](Node* item, int index) { item->SetHeight(index == 0 ? height : 300); });
    list->SetCount(2);
    height = 200;
    list->RefreshShown();
    // The first cell has grown from 100 to 200 beside one of 300, and their top edges must still
    // be level.
    EXPECT_EQ(list->ShownItem(0)->WorldRect().max.y, list->ShownItem(1)->WorldRect().max.y);
}

TEST_F(ListViewTest, ADragScrollsInsteadOfClickingThenCoastsAndStaysInside) {
    ListView* list = Make("across='3' spacing='10'", 30);
    // Cells repeat every 110: x 110 is the third column and y 40 the second row, which gives 1 * 3
    // + 2 = 5.
    scene.Tap({110, 40});
    // Resets clicked, so that a click wrongly made by the drag would show.
    EXPECT_EQ(std::exchange(clicked, -1), 5);

    scene.Press({0, -150});
    for (const float y : {-120.0f, -90.0f, -60.0f, -30.0f}) scene.Move({0, y});
    scene.Release();
    const float letGo = list->Offset();
    scene.Frames(5);
    EXPECT_EQ(clicked, -1);
    // More than the 120 of the drag itself: the list has moved on by itself since it was let go.
    EXPECT_GT(list->Offset(), letGo + 30);

    Input::Post({.kind = InputEvent::Kind::Wheel, .wheel = -50});
    scene.Wait(2);
    // Ten rows of 110, less the gap after the last and the 400 on show, make 690, however far the
    // wheel asks to go.
    EXPECT_EQ(list->Offset(), 10 * 110 - 10 - 400);
}

TEST_F(ListViewTest, ATouchStopsItCoasting) {
    ListView* list = Make("", 100);
    scene.Press({0, -150});
    for (const float y : {-100.0f, -50.0f, 0.0f}) scene.Move({0, y});
    scene.Release();
    // Comes straight after the release, while the list would still be moving.
    scene.Press({});
    const float caught = list->Offset();
    scene.Frames(10);
    EXPECT_EQ(list->Offset(), caught);
}

TEST_F(ListViewTest, ScrollingBackOverRowsNotYetSeenMovesTheOthersOnlyAsFarAsAsked) {
    // Rows 49 and 47 lie above the starting point and turn out taller than the short ones, which
    // must not push the rows on show aside.
    tall = {49, 47};
    ListView* list = Make("", 100);
    list->ScrollToItem(50);
    const auto heightOf = [&](int index) { return list->ShownItem(index)->WorldPosition().y; };
    const float start = heightOf(50);
    // Puts the pointer over the list before the wheel turns.
    scene.Move({});
    Input::Post({.kind = InputEvent::Kind::Wheel, .wheel = 2});
    scene.Frames();
    // Row 49 comes into view here for the first time, at its full 300, and row 50 must still move
    // by just the 220 asked for.
    EXPECT_NEAR(heightOf(50), start - 220, 0.01);

    scene.Press({0, 190});
    scene.Move({0, 170});
    // Measured after the first move, which starts the drag. From 170 down to -40 makes the 210
    // below, and brings in row 47.
    const float grabbed = heightOf(49);
    for (const float y : {70.0f, -30.0f, -40.0f}) scene.Move({0, y});
    EXPECT_NEAR(heightOf(49), grabbed - 210, 0.01);
}

TEST_F(ListViewTest, NodesStayInTheOrderOfTheirItemsWhicheverWayItScrolls) {
    ListView* list = Make("across='3'", 90);
    list->ScrollToItem(30);
    // Going back makes rows that belong in front of those already there, so nodes cannot simply be
    // added at the end.
    list->ScrollToItem(24);
    // Four rows of three show items 24 to 35, and each is compared with the next.
    for (int index = 24; index < 35; ++index) {
        EXPECT_LT(list->ShownItem(index)->SiblingIndex(), list->ShownItem(index + 1)->SiblingIndex());
    }
}

TEST_F(ListViewTest, SurvivesWhateverItsCallbackDoes) {
    // Each is done while row 2 is being made, with the number of nodes that must be active
    // afterwards; four short rows fill the view.
    const std::pair<std::function<void(ListView&)>, int> mischiefs[] = {
        {[](ListView& list) { list.SetCount(1); }, 1},
        {[](ListView& list) { list.RefreshShown(); }, 4},
        {[](ListView& list) { list.Init("Short", [](Node*, int) {}); }, 0},
        {[](ListView& list) { list.ShownItem(0)->Destroy(); }, 3},
        {[](ListView&) { Fail("no such row"); }, 4},
    };
    for (const auto& [mischief, nodesLeft] : mischiefs) {
        const Log::Capture log;
        ListView* view = Make("", 0);
        // The name is kept in the callback and read after the mischief, so a list that Init gives
        // a new callback must not destroy the one still running.
        view->Init(50, [mischief = mischief, name = std::string("Short")](ListView& list, int index) {
            if (index == 2) mischief(list);
            return list.NewItem(name);
        });
        scene.Frames();
        // Only active nodes count, since spare ones may stay under the content switched off.
        EXPECT_EQ(std::ranges::count_if(view->Content()->Children(), &Node::IsActive), nodesLeft);
    }
}

}  // namespace
