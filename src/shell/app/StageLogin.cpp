#include "shell/app/StageLogin.h"

#include "data/config/Tables.h"
#include "engine/scene/Scene.h"
#include "framework/timers/TimerUtils.h"
#include "shell/login/UILogin.h"

namespace {

// The title stays behind the first screen of the game while that loads and fades in.
constexpr float kLoginLingerSeconds = 0.5f;

}  // namespace

void StageLogin::OnEnter() {
    UIMgr::Open<UILogin>();
    // Read once the title is on show, which needs none of them, so that they hold up neither the window nor
    // its first picture; they are in well before the loading count has reached its end.
    engine::Screen::AfterFirstPicture([this] {
        ResMgr::LoadAsyncABList({"config", "common", "item", "effect_dianji", "effectcommon", "effect_weight",
                                 "uihome", "uistoryplay"},
                                [this] { OnBundlesLoaded(); });
    });
}

void StageLogin::OnBundlesLoaded() {
    StaticConfig::RegisterTables();
    Kestrel::Config::LoadAsset("config");
    ResMgr::UnLoadAB("config", false);
    Log::Info("iswork is finish");
    IsWorkFinish = true;
}

void StageLogin::OnExit() {
    Kestrel::TimerUtils::StartTimer("LoginClose", kLoginLingerSeconds, [] { UIMgr::Close<UILogin>(); });
}
