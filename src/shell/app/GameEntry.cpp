/*
 * Builds the game's shell when the entry object is created, then passes every frame on to the
 * framework. Init prepares input, modules, stages, canvases and the hooks of the rules; after it
 * OnCreate hands over to the login stage. Update drives input, timers, modules and screens, in
 * that order. Until OnDestroy, a save failure that nothing else handles reaches the player as a
 * toast.
 */
#include "shell/app/GameEntry.h"

#include "data/db/SaveProblem.h"
#include "data/rules/ServerHelp.h"
#include "engine/scene/Scene.h"
#include "framework/core/Global.h"
#include "framework/input/InputMgr.h"
#include "framework/timers/TimerUtils.h"
#include "framework/util/DateUtils.h"
#include "framework/util/MathUtils.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/mainline/ModuleMainline.h"
#include "hub/shop/ModuleShop.h"
#include "hub/talent/ModuleTalent.h"
#include "hub/task/ModuleTask.h"
#include "hub/task/ModuleWay.h"
#include "hub/world/ModuleWorld.h"
#include "minigames/battle/ModuleBattle.h"
#include "minigames/battle/UIBattleSuccess.h"
#include "minigames/creation/ModuleCreation.h"
#include "phone/ModulePhone.h"
#include "shell/UIUtil.h"
#include "shell/advert/ModuleAD.h"
#include "shell/app/StageGame.h"
#include "shell/app/StageLogin.h"
#include "shell/app/UIDef.h"
#include "shell/dialogs/UIMessageBox.h"
#include "shell/dialogs/UIToast.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/ModuleLogin.h"
#include "shell/login/UILogin.h"
#include "shell/report/VoskSdk.h"
#include "shell/sound/ModuleSound.h"
#include "story/ModuleStory.h"

using namespace Kestrel;
using engine::Scene;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int64_t showFpsInterval = 1000;  // milliseconds

}  // namespace

void GameEntry::OnCreate() {
    engine::Screen::SetTargetFrameRate(kFramesPerSecond);
    Init();
    Global::Instance().Context = this;
    Global::Instance().UI2AB = UIDef::UI2AB();
    // Has to come last: the login stage opens UILogin on entering, so the stage, the screen, its
    // canvas and the bundle table must be known by then.
    StageMgr::ChangeStage<StageLogin>();
}

void GameEntry::Update() {
    InputMgr::Update();
    TimerUtils::Update();
    ModuleMgr::OnUpdate();
    UIMgr::OnUpdate();
}

void GameEntry::Init() {
    InputMgr::Init(true);
    TellOfSaveProblems();
    InitModuleMgr();
    InitStageMgr();
    InitUIMgr();
    InitServerHooks();
    engine::Screen::KeepAwake(true);
}

// The handler answers true only for an error that holds a save problem, after telling the player;
// it claims no other error.
void GameEntry::TellOfSaveProblems() {
    // An operation whose write fails is taken back whole; the player is told that the tap did not count.
    engine::Log::OnUnhandled([](const std::exception& error) {
        const std::optional<SaveProblem> problem = SaveProblem::Within(error);
        if (!problem) return false;
        Toast::Show(ToastType::OK, fmt::format("{}\n刚才这一步没有存下，也就没有算数，进度还和之前一样。",
                                               ModuleLogin::WhatIsWrong(problem->kind)));
        return true;
    });
}

// Puts an empty handler in place of the one set by TellOfSaveProblems.
void GameEntry::OnDestroy() { engine::Log::OnUnhandled({}); }

void GameEntry::InitModuleMgr() {
    ModuleMgr::AddModule<ModuleLogin>();
    ModuleMgr::AddModule<ModuleWorld>();
    ModuleMgr::AddModule<ModuleMainline>();
    ModuleMgr::AddModule<ModuleTalent>();
    ModuleMgr::AddModule<ModuleGoods>();
    ModuleMgr::AddModule<ModuleCreation>();
    ModuleMgr::AddModule<ModuleBattle>();
    ModuleMgr::AddModule<ModuleStory>();
    ModuleMgr::AddModule<ModuleSound>();
    ModuleMgr::AddModule<ModuleGuide>();
    ModuleMgr::AddModule<ModuleShop>();
    ModuleMgr::AddModule<ModuleTask>();
    ModuleMgr::AddModule<ModuleWay>();
    ModuleMgr::AddModule<ModulePhone>();
    ModuleMgr::AddModule<ModuleAD>();
    // Follows the last AddModule, so that every module is registered before initialisation begins.
    ModuleMgr::Init();
}

void GameEntry::InitStageMgr() {
    StageMgr::AddStage<StageLogin>();
    StageMgr::AddStage<StageGame>();
}

void GameEntry::InitUIMgr() {
    // These names must match the levels that BuildScene creates under the canvas.
    UIMgr::CanvasCommon() = Scene::Find("Common");
    UIMgr::CanvasToast() = Scene::Find("Toast");
    UIMgr::CanvasTop() = Scene::Find("Top");
    // The login screen opens before any bundle has been asked for, so it comes from the resources
    // and not from a bundle.
    UIMgr::AddUI<UILogin>("Modules/Login/Prefabs/UILogin", UILevel::Common, UIResType::Resource);
    UIMgr::AddUI<UIToast>("UIToast", UILevel::Toast, UIResType::AssetBundle);
    UIMgr::AddUI<UIMessageBox>("Modules/Common/Prefabs/UIMessageBox", UILevel::Toast, UIResType::Resource);
}

// The rules know no screen and no service: these are their only ways up.
void GameEntry::InitServerHooks() {
    GameHooks& hooks = ServerHelp::Hooks();
    hooks.showReward = [](const std::vector<GoodsInfo>& goods, RewardType kind) {
        // Goes through the popup queue, so a reward waits while another queued popup is open. Open
        // takes its values by copy, which keeps the goods alive until then.
        UIUtil::Open<UIBattleSuccess>(goods, kind);
    };
    hooks.reportOpenId = [] { VoskSdk::Instance().ReqOpenidReport(); };
    hooks.onlineTick = [] { VoskSdk::Instance().DoOnline(); };
}

void GameEntry::ShowFps() {
    ++currentRunFps;
    const int64_t now = DateUtils::GetTimeStampMilSeconds();
    const int64_t elapsed = now - lastShowFpsTime;
    // The label is looked up only when an interval is over, which spares the scene search in other
    // frames. If there is none, the count and its start time both stay, and counting goes on.
    Text* label = elapsed < showFpsInterval ? nullptr : Scene::Root()->FindComponent<Text>("FpsText");
    if (!label) return;
    // The time is in milliseconds, hence the 1000: 61 frames in 1016 ms give 60.04. Dividing by
    // the real elapsed time keeps the rate right when the interval runs over.
    const float rate = static_cast<float>(currentRunFps) * 1000 / static_cast<float>(elapsed);
    label->SetText(fmt::format("FPS: {}", MathUtils::Roundf(rate, 2)));
    // Count and start time are reset together, as the rate is the one divided by the other.
    currentRunFps = 0;
    lastShowFpsTime = now;
}
