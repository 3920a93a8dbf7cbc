/*
 * Turns a list of chapters, each with a step count and an expanded flag, into ranges of
 * consecutive rows, and finds the chapter for a given row. Changes only mark the layout as dirty.
 * The ranges are worked out again when a row or the total is next asked for, so several changes in
 * a row cost one pass.
 */
#include "hub/mainline/MainLineTreeViewItemCountMgr.h"

#include <algorithm>

void MainLineTreeViewItemCountMgr::AddTreeItem(int count, bool isExpand) {
    mTreeItemDataList.push_back(
        {.mTreeItemIndex = TreeViewItemCount(), .mChildCount = count, .mIsExpand = isExpand});
    mIsDirty = true;
}

void MainLineTreeViewItemCountMgr::Clear() {
    mTreeItemDataList.clear();
    // The remembered position would point past the end of the emptied list.
    mLastQueryResult.reset();
    mIsDirty = true;
}

const MainLineTreeItemCountData* MainLineTreeViewItemCountMgr::GetTreeItem(int treeIndex) const {
    // The pointer holds until chapters are added or cleared. Its begin and end rows may be out of
    // date after a change, since this lookup does not lay the rows out again.
    return treeIndex >= 0 && treeIndex < TreeViewItemCount() ? &mTreeItemDataList[treeIndex] : nullptr;
}

void MainLineTreeViewItemCountMgr::SetItemChildCount(int treeIndex, int count) {
    if (!GetTreeItem(treeIndex)) return;
    mTreeItemDataList[treeIndex].mChildCount = count;
    mIsDirty = true;
}

void MainLineTreeViewItemCountMgr::SetItemExpand(int treeIndex, bool isExpand) {
    if (!GetTreeItem(treeIndex)) return;
    mTreeItemDataList[treeIndex].mIsExpand = isExpand;
    mIsDirty = true;
}

void MainLineTreeViewItemCountMgr::ToggleItemExpand(int treeIndex) {
    // A position outside the list reads as collapsed, and SetItemExpand then ignores it.
    SetItemExpand(treeIndex, !IsTreeItemExpand(treeIndex));
}

bool MainLineTreeViewItemCountMgr::IsTreeItemExpand(int treeIndex) const {
    const auto* range = GetTreeItem(treeIndex);
    return range && range->mIsExpand;
}

void MainLineTreeViewItemCountMgr::UpdateAllTreeItemDataIndex() {
    if (!mIsDirty) return;
    mIsDirty = false;
    mLastQueryResult.reset();
    // Each chapter takes one row for its header, plus its steps if expanded. Chapters with 3 steps
    // expanded, 2 collapsed and 4 expanded cover rows 0 to 3, 4 to 4 and 5 to 9, which makes 10
    // rows.
    int nextRow = 0;
    for (auto& range : mTreeItemDataList) {
        range.mBeginIndex = nextRow;
        range.mEndIndex = nextRow + (range.mIsExpand ? range.mChildCount : 0);
        nextRow = range.mEndIndex + 1;
    }
}

int MainLineTreeViewItemCountMgr::GetTotalItemAndChildCount() {
    UpdateAllTreeItemDataIndex();
    return mTreeItemDataList.empty() ? 0 : mTreeItemDataList.back().mEndIndex + 1;
}

const MainLineTreeItemCountData* MainLineTreeViewItemCountMgr::QueryTreeItemByTotalIndex(int totalIndex) {
    // Asking for the total also brings the ranges up to date, which the search below relies on.
    if (totalIndex < 0 || totalIndex >= GetTotalItemAndChildCount()) return nullptr;
    if (!mLastQueryResult || !mTreeItemDataList[*mLastQueryResult].Covers(totalIndex)) {
        // End rows rise from chapter to chapter, so the first one not below the row belongs to the
        // chapter that covers it. With ends 3, 4 and 9, row 6 finds the third chapter. The check
        // above makes sure that there is one.
        const auto range = std::ranges::lower_bound(mTreeItemDataList, totalIndex, {},
                                                    &MainLineTreeItemCountData::mEndIndex);
        mLastQueryResult = range->mTreeItemIndex;
    }
    return GetTreeItem(*mLastQueryResult);
}
