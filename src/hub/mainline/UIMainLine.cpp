/*
 * Shows chapters and steps as one scrolling list. For each row, the list view calls
 * OnGetItemByIndex, which asks the row layout in ModuleMainline for the chapter that covers it and
 * fills either a header or a step. A tap on a header changes that layout and then the list's
 * count, while a change of step states only redraws the rows on show.
 */
#include "hub/mainline/UIMainLine.h"

#include "data/defs/EventDef.h"
#include "hub/mainline/ListMainlineChildItem.h"
#include "hub/mainline/ListMainlineItem.h"
#include "hub/mainline/ModuleMainline.h"
#include "shell/UIUtil.h"
#include "shell/sound/ModuleSound.h"

namespace {

MainLineTreeViewItemCountMgr& Rows() { return Module<ModuleMainline>().TreeViewItemCountMgr; }

}  // namespace

void UIMainLine::OnInit() {
    OnClick("BtnClose", WithClickSound(UIMgr::Close<UIMainLine>));
    OnClick("BtnBranch", [] { UIUtil::ShowTips("暂未解锁"); });
    listView = GetComponent<ListView>("ScrollView");
    listView->Init(Rows().GetTotalItemAndChildCount(),
                   [this](ListView& list, int index) { return OnGetItemByIndex(list, index); });
}

void UIMainLine::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    EventMgr::On(EventDef::MainlineViewRefresh, this, &UIMainLine::Refresh);
    // A step may have been unlocked while the screen was closed.
    Refresh();
}

void UIMainLine::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::MainlineViewRefresh, this, &UIMainLine::Refresh);
}

Node* UIMainLine::OnGetItemByIndex(ListView& list, int index) {
    const auto* range = Rows().QueryTreeItemByTotalIndex(index);
    if (!range) return nullptr;
    if (!range->IsChild(index)) {
        auto* header = list.NewItem("ChapterHeader")->GetComponent<ListMainlineItem>();
        // The handler carries a position and no pointer to the range, which may have moved by the
        // time of the tap.
        header->SetClickCallBack([this](int treeIndex) { OnExpandClicked(treeIndex); });
        header->SetItemData(range->mTreeItemIndex, range->mIsExpand);
        return header->GetNode();
    }

    // The range and the chapter share a position, as both lists are built together.
    const auto* chapter = Module<ModuleMainline>().GetItemDataByIndex(range->mTreeItemIndex);
    // In a chapter that begins at row 5, row 5 is the header and row 6 is step 0, which uses the
    // even template.
    const int position = range->GetChildIndex(index);
    const auto* step = chapter->GetChild(position);
    if (!step) return nullptr;
    Node* row = list.NewItem(position % 2 == 0 ? "StepEven" : "StepOdd");
    // Past the last step GetChild gives null, which the row takes as the end of the chapter and
    // hides its line.
    row->GetComponent<ListMainlineChildItem>()->SetItemData(*step, chapter->GetChild(position + 1));

    // Each row is drawn over the line that reaches down to it, whichever way the list scrolls.
    if (refreshIndex < index) {
        row->SetAsLastSibling();
    } else {
        row->SetAsFirstSibling();
    }
    // Headers return earlier, so the comparison is with the step row filled last. Going down from
    // row 4 to 5 puts 5 on top, and going up from 5 to 4 puts 4 underneath, so 5 covers 4 both
    // times.
    refreshIndex = index;
    return row;
}

void UIMainLine::OnExpandClicked(int treeIndex) {
    Rows().ToggleItemExpand(treeIndex);
    // The layout must change first, because the new total comes from it. Opening a chapter of 3
    // steps adds 3 rows.
    listView->SetCount(Rows().GetTotalItemAndChildCount(), false);
}

void UIMainLine::Refresh() {
    // The states are read before the redraw, which shows whatever the entries hold. The row count
    // stays as it is, since states do not affect the layout.
    Module<ModuleMainline>().RefreshData();
    listView->RefreshShown();
}
