#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/ModuleBase.h"

class RewardVideoAdExample;

// Rewarded videos. There are none until the remote configuration has named their advert unit.
class ModuleAD : public Kestrel::ModuleBase {
public:
    void Init();
    // `calBack` runs a moment after the video is closed, even if it was skipped, and may outlive the caller:
    // hold a screen in it as a Ref. `id` tells the service where the video was asked for. False when no video
    // was ready, and `calBack` will not run.
    bool ShowVideoRewardAd(engine::Action calBack, int id);
    void LoadVideoRewardAd();
    // From the close of a video to its reward.
    bool IsRewardOnTheWay() const { return rewardOnTheWay; }

private:
    void OnVideoClosed(const engine::Action& calBack, int id);

    bool rewardOnTheWay = false;

    std::shared_ptr<RewardVideoAdExample> rewardVideoAdExample;
};
