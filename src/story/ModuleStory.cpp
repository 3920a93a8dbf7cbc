/*
 * Starts loading the role data at each login, as a task that the login does not wait for, and
 * looks up the rename step in the game's configuration.
 */
#include "story/ModuleStory.h"

#include "data/config/GameConfig.h"
#include "framework/core/Global.h"
#include "story/script/RoleData.h"

void ModuleStory::OnLogin() {
    ModuleBase::OnLogin();
    PreLoad();
}

void ModuleStory::PreLoad() { Kestrel::Global::StartTask(RoleData::GetInstance().LoadRoleData()); }

int ModuleStory::GetRenameStoryId() const { return GameConfig::Get(GameConfig::kRenameStoryStep); }
