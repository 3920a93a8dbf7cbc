/*
 * Builds the main line's chapters from the config table at login and keeps each step's state in
 * line with the player's records. Chapters hold pointers to entries in ItemDatas, and the entries
 * point to their table rows. When a step is unlocked, the states are read again first and
 * MainlineViewRefresh is fired afterwards, so that listeners find them current.
 */
#include "hub/mainline/ModuleMainline.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "framework/config/Config.h"
#include "framework/events/EventMgr.h"

using Kestrel::Config, Kestrel::EventMgr;
using StaticConfig::CfgMainlineType, StaticConfig::CfgMainlineTypeItem;

namespace {

// A step without a record is locked. Having a record at all means unlocked, and its flag tells
// finished from unfinished.
MainLineState StoredState(int mainlineId) {
    const auto& records = ServerHelp::GetMainlineData();
    const auto record = records.find(mainlineId);
    if (record == records.end()) return MainLineState::Lock;
    return record->second.finished ? MainLineState::finish : MainLineState::Unfinish;
}

}  // namespace

void ModuleMainline::OnLogin() {
    InitTreeData();
    // Login can happen more than once, and taking the handler off first keeps it from being
    // registered twice.
    EventMgr::Off(EventDef::MainlineUnlock, this, &ModuleMainline::UnlockRefreshData);
    EventMgr::On(EventDef::MainlineUnlock, this, &ModuleMainline::UnlockRefreshData);
}

const CfgMainlineTypeItem* ModuleMainline::GetMainlineCfgById(int mainlineId) const {
    return Config::GetItem<CfgMainlineType>(mainlineId);
}

const CfgMainlineTypeItem* ModuleMainline::GetCurentMainlineCfg() const {
    return GetMainlineCfgById(GetCurMainlineId());
}

int ModuleMainline::GetCurMainlineId() const {
    // A stored value below 1 stands for no progress and is raised to the first step's id.
    return std::max(ServerHelp::GetPlayerManage().GetUserInfo().Mainline, 1);
}

int ModuleMainline::GetNextMainlineMapId() const {
    // Relies on step ids being consecutive: after step 7 only id 8 is looked up, and a gap there
    // counts as the end.
    const auto* next = GetMainlineCfgById(GetCurMainlineId() + 1);
    return next ? next->MapSceneId : -1;
}

// Reads the records directly, so the answer is current even before RefreshData has run.
bool ModuleMainline::CheckMainlineInfoById(int id) const { return StoredState(id) != MainLineState::Lock; }

const MainLineTreeItemData* ModuleMainline::GetTreeItemDataByChapter(int chapter) const {
    const auto node = std::ranges::find(TreeItemDataList, chapter, &MainLineTreeItemData::Chapter);
    return node == TreeItemDataList.end() ? nullptr : &*node;
}

const MainLineTreeItemData* ModuleMainline::GetItemDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(TreeItemDataList) ? &TreeItemDataList[index] : nullptr;
}

void ModuleMainline::RefreshData() {
    for (auto& entry : ItemDatas) {
        // A locked result is not copied, so an entry that was once unlocked never goes back to
        // locked here.
        if (const auto state = StoredState(entry.cfg->ID); state != MainLineState::Lock) entry.State = state;
    }
}

void ModuleMainline::InitTreeData() {
    // The chapters go first, because they point into ItemDatas.
    TreeItemDataList.clear();
    ItemDatas.clear();
    TreeViewItemCountMgr.Clear();
    for (const auto& row : Config::GetDataInfo<CfgMainlineType>()) {
        auto node = std::ranges::find(TreeItemDataList, row.Chapter, &MainLineTreeItemData::Chapter);
        // Chapters stand in the order in which the table first names them. A chapter whose rows
        // are scattered is still one node, as each row searches for it.
        if (node == TreeItemDataList.end()) node = TreeItemDataList.insert(node, {row.Chapter, {}});
        node->AddChild(ItemDatas.emplace_back(MainLineItemData{&row, StoredState(row.ID)}));
    }
    // Done after the loop, when the step counts are final. Positions here match those in
    // TreeItemDataList, which the list screen relies on to get from a row to its chapter. Each
    // chapter starts collapsed.
    for (const auto& node : TreeItemDataList) TreeViewItemCountMgr.AddTreeItem(node.ChildCount(), false);
}

void ModuleMainline::UnlockRefreshData() {
    RefreshData();
    EventMgr::FireEvent(EventDef::MainlineViewRefresh);
}
