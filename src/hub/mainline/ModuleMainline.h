#pragma once

#include <deque>
#include <vector>

#include "framework/core/ModuleBase.h"
#include "hub/mainline/MainLineData.h"
#include "hub/mainline/MainLineTreeViewItemCountMgr.h"

// Keeps the main line's steps with their states, grouped into chapters, and knows which step is the current
// one.
class ModuleMainline : public Kestrel::ModuleBase {
public:
    void OnLogin() override;

    // These give null for a step that the table lacks.
    const StaticConfig::CfgMainlineTypeItem* GetMainlineCfgById(int mainlineId) const;
    const StaticConfig::CfgMainlineTypeItem* GetCurentMainlineCfg() const;
    // The highest finished step, or the first while none is.
    int GetCurMainlineId() const;
    // The place of the step after the current one; -1 at the end of the main line.
    int GetNextMainlineMapId() const;
    // Whether the step is unlocked.
    bool CheckMainlineInfoById(int id) const;

    const MainLineTreeItemData* GetTreeItemDataByChapter(int chapter) const;
    const MainLineTreeItemData* GetItemDataByIndex(int index) const;

    void RefreshData();
    // Does nothing: the chapter list draws itself from the module's entries.
    void AddUI() {}

    // Lives here so that chapters stay expanded from one opening of the list to the next.
    MainLineTreeViewItemCountMgr TreeViewItemCountMgr;

private:
    void InitTreeData();
    void UnlockRefreshData();

    std::vector<MainLineTreeItemData> TreeItemDataList;
    // A deque, because the chapters point into it while it grows.
    std::deque<MainLineItemData> ItemDatas;
};
