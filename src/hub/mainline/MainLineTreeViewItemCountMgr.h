#pragma once

#include <optional>
#include <vector>

// The rows of the flat list that one chapter covers: its header, then its steps while it is expanded.
struct MainLineTreeItemCountData {
    int mTreeItemIndex = 0;
    int mChildCount = 0;
    bool mIsExpand = false;
    int mBeginIndex = 0;
    int mEndIndex = 0;

    bool Covers(int index) const { return mBeginIndex <= index && index <= mEndIndex; }
    bool IsChild(int index) const { return index != mBeginIndex; }
    int GetChildIndex(int index) const { return index - mBeginIndex - 1; }
};

// Lays expandable chapters out as one flat list, for a list view that knows only a row count.
// Chapter positions outside the list are ignored.
class MainLineTreeViewItemCountMgr {
public:
    void AddTreeItem(int count, bool isExpand);
    void Clear();

    const MainLineTreeItemCountData* GetTreeItem(int treeIndex) const;
    void SetItemChildCount(int treeIndex, int count);
    void SetItemExpand(int treeIndex, bool isExpand);
    void ToggleItemExpand(int treeIndex);
    bool IsTreeItemExpand(int treeIndex) const;
    int TreeViewItemCount() const { return static_cast<int>(mTreeItemDataList.size()); }

    void UpdateAllTreeItemDataIndex();
    int GetTotalItemAndChildCount();
    // The chapter that covers a row, or null.
    const MainLineTreeItemCountData* QueryTreeItemByTotalIndex(int totalIndex);

private:
    std::vector<MainLineTreeItemCountData> mTreeItemDataList;
    // The position of the chapter found last: a list asks for neighbouring rows.
    std::optional<int> mLastQueryResult;
    bool mIsDirty = true;
};
