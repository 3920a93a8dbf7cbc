/*
 * Passes the login on to the modules before calling itself ready, then starts the phone ahead of
 * the guide.
 */
#include "shell/app/StageGame.h"

#include "framework/core/ModuleMgr.h"
#include "phone/ModulePhone.h"
#include "shell/guide/ModuleGuide.h"

using namespace Kestrel;

void StageGame::OnReady() {
    StageBase::OnReady();
    IsWorkFinish = true;
    ModuleMgr::OnLogin();
    IsReady = true;
}

void StageGame::OnEnter() {
    Module<ModulePhone>().OnEnterGame();
    Module<ModuleGuide>().EnterGuide();
}
