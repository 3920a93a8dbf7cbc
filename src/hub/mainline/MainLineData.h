#pragma once

#include <string>
#include <vector>

#include "data/config/WorldTables.h"

enum class MainLineState { Lock, Unfinish, finish };

// One step of the main line, and how far the player is with it.
struct MainLineItemData {
    const StaticConfig::CfgMainlineTypeItem* cfg = nullptr;
    MainLineState State = MainLineState::Lock;
};

// A chapter: its steps in table order. The steps belong to ModuleMainline.
struct MainLineTreeItemData {
    int Chapter = 0;
    std::vector<const MainLineItemData*> mChildItemDataList;

    int ChildCount() const { return static_cast<int>(mChildItemDataList.size()); }
    void AddChild(const MainLineItemData& entry) { mChildItemDataList.push_back(&entry); }
    const MainLineItemData* GetChild(int index) const {
        return index >= 0 && index < ChildCount() ? mChildItemDataList[index] : nullptr;
    }
};
