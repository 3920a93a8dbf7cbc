#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "kits/AdvertKit.h"

// Keeps one rewarded video loaded. The kit's listeners share it, so that a video that is showing still pays
// its reward when a new configuration replaces this object.
class RewardVideoAdExample : public std::enable_shared_from_this<RewardVideoAdExample> {
public:
    // Starts afresh, with all its automatic reloads to spend.
    void LoadNormalRewardAdV();
    // Shows the loaded video, or tells the player that none is ready and answers false.
    bool ShowRewardAd();
    void SetSuccessCalBack(engine::Action cal) { callBack = std::move(cal); }
    void DoSuccessCalBack();

    std::string openid;

private:
    void LoadRewardAd(const std::string& unitID, bool getExpress);
    void LoadNormalRewardAdVReload();

    AdvertKit::Video rewardAd = 0;
    bool rewardVideoAdLoadSuccess = false;
    // The last load failed, or the last video is used up.
    bool loadError = false;
    engine::Action callBack;
    int reloadNum = 0;
};
