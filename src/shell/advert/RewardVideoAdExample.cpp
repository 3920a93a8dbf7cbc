/*
 * Loads a rewarded video ahead of need, shows it on request and runs the stored callback once it
 * closes. The kit's listeners move the state on: a cached video is ready, a failed load is tried
 * again, a closed one pays. loadError tells the next request that finds nothing ready whether to
 * start a new load.
 */
#include "shell/advert/RewardVideoAdExample.h"

#include "engine/core/Log.h"
#include "kits/Kits.h"

using namespace engine;

namespace {

constexpr int kMaxReloads = 3;

AdvertKit& Kit() { return *Kits::Instance().advert; }

}  // namespace

void RewardVideoAdExample::LoadNormalRewardAdV() {
    loadError = false;
    reloadNum = 0;
    Log::Info("loading a rewarded video");
    LoadRewardAd(Kit().rewardUnitId, false);
}

void RewardVideoAdExample::LoadNormalRewardAdVReload() {
    // Counts up to three reloads after the first load, so four failures in a row end the attempts
    // until LoadNormalRewardAdV sets the count back.
    if (reloadNum >= kMaxReloads) return;
    ++reloadNum;
    loadError = false;
    Log::Info("loading the rewarded video again, attempt {}", reloadNum);
    LoadRewardAd(Kit().rewardUnitId, false);
}

void RewardVideoAdExample::LoadRewardAd(const std::string& unitID, bool getExpress) {
    // Needs an object that a shared_ptr already owns; otherwise shared_from_this throws.
    const auto self = shared_from_this();
    AdvertKit::LoadListener listener;
    listener.onFailed = [self](int code, const std::string& message) {
        Log::Error("the rewarded video failed to load: {} {}", code, message);
        self->LoadNormalRewardAdVReload();
        self->loadError = true;
    };
    listener.onLoaded = [self](AdvertKit::Video video) {
        Log::Info("the rewarded video is loaded");
        // Only the handle is kept here; the video counts as ready once onCached has come.
        self->rewardAd = video;
    };
    listener.onCached = [self] {
        self->rewardVideoAdLoadSuccess = true;
        self->loadError = false;
    };
    Kit().Load(unitID, openid, getExpress, std::move(listener));
}

bool RewardVideoAdExample::ShowRewardAd() {
    if (!rewardVideoAdLoadSuccess) {
        Log::Info("no rewarded video is ready");
        Kit().ShowNotice("广告暂未准备好，请稍候再试。");
        // Without an error a load may still be running, and it is left to finish.
        if (loadError) LoadNormalRewardAdV();
        return false;
    }
    const auto self = shared_from_this();
    AdvertKit::ShowListener listener;
    listener.onShown = [self](const std::string& network, const std::string& price) {
        self->rewardVideoAdLoadSuccess = false;
        Log::Info("showing a rewarded video from {} at price {}", network, price);
    };
    listener.onClosed = [self] {
        self->rewardVideoAdLoadSuccess = false;
        self->DoSuccessCalBack();
    };
    listener.onOther = [](const std::string& what) { Log::Info("rewarded video: {}", what); };
    Kit().Show(rewardAd, std::move(listener));
    // Cleared without waiting for onShown, so that a second request in between does not show the
    // same video twice.
    rewardVideoAdLoadSuccess = false;
    // A video that the kit cannot play is never closed: the next request then loads another.
    loadError = true;
    return true;
}

void RewardVideoAdExample::DoSuccessCalBack() {
    loadError = true;
    if (callBack) callBack();
}
