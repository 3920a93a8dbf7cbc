#include "shell/advert/ModuleAD.h"

#include "data/util/GameUtil.h"
#include "framework/timers/TimerUtils.h"
#include "kits/Kits.h"
#include "shell/advert/RewardVideoAdExample.h"
#include "shell/app/Settings.h"
#include "shell/login/LoginKeys.h"
#include "shell/report/VoskSdk.h"

using namespace Kestrel;

namespace {

// A finished view is reported under its place's id plus this.
constexpr int kFinishedIdOffset = 100;
constexpr float kRewardDelaySeconds = 0.3f;

}  // namespace

void ModuleAD::Init() {
    Kits::Instance().advert->Init(Settings::AdAppId(), Settings::AdAppName());
    rewardVideoAdExample = std::make_shared<RewardVideoAdExample>();
    rewardVideoAdExample->openid = GameUtil::GetLocalStorageItem<std::string>(LoginKeys::kOpenId);
    LoadVideoRewardAd();
}

bool ModuleAD::ShowVideoRewardAd(engine::Action calBack, int id) {
    if (!rewardVideoAdExample) return false;
    const bool shown = rewardVideoAdExample->ShowRewardAd();
    // Only when a video shows, so that a request that finds none takes nothing from one still showing. The kit
    // tells of the close in a later frame.
    if (shown) rewardVideoAdExample->SetSuccessCalBack([this, calBack, id] { OnVideoClosed(calBack, id); });
    VoskSdk::Instance().ReqVideoReport(std::to_string(id), "0");
    return shown;
}

void ModuleAD::LoadVideoRewardAd() {
    if (rewardVideoAdExample) rewardVideoAdExample->LoadNormalRewardAdV();
}

void ModuleAD::OnVideoClosed(const engine::Action& calBack, int id) {
    VoskSdk::Instance().ReqVideoReport(std::to_string(id + kFinishedIdOffset), "1");
    rewardOnTheWay = true;
    TimerUtils::StartTimer("VideoRewardCalBack1", kRewardDelaySeconds, [this, calBack] {
        TimerUtils::CancelTimer("VideoRewardCalBack1");
        rewardOnTheWay = false;
        if (calBack) calBack();
        LoadVideoRewardAd();
    });
}
