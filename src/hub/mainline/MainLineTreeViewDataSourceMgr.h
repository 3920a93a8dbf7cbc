/*
 * Offers chapters and their steps by position through one shared instance. A step is looked up by
 * way of its chapter, so a bad position at either level gives null instead of reading past the
 * end. While the list is empty, every lookup gives null and both counts are 0.
 */
#pragma once

#include <vector>

#include "framework/core/Singleton.h"
#include "hub/mainline/MainLineData.h"

// A stand-alone source of chapters for a tree list. It holds none: the game's chapters are ModuleMainline's.
class MainLineTreeViewDataSourceMgr : public Kestrel::Singleton<MainLineTreeViewDataSourceMgr> {
public:
    static MainLineTreeViewDataSourceMgr& Get() { return Instance(); }

    const MainLineTreeItemData* GetItemDataByIndex(int index) const {
        return index >= 0 && index < TreeViewItemCount() ? &chapters[index] : nullptr;
    }
    const MainLineItemData* GetItemChildDataByIndex(int index, int childIndex) const {
        const auto* chapter = GetItemDataByIndex(index);
        return chapter ? chapter->GetChild(childIndex) : nullptr;
    }
    int TreeViewItemCount() const { return static_cast<int>(chapters.size()); }
    int TotalTreeViewItemAndChildCount() const {
        int total = 0;
        for (const auto& chapter : chapters) total += chapter.ChildCount();
        return total;
    }

private:
    std::vector<MainLineTreeItemData> chapters;
};
