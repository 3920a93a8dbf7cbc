#pragma once

#include <vector>

#include "data/defs/GameDef.h"
#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

// The game's one reward dialog. After a battle it also leads on to the run's next one.
// Opened through UIUtil::Open, with a `std::vector<GoodsInfo>` and a `RewardType`.
class UIBattleSuccess : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void CentreRewards();
    bool IsRunGoingOn() const;
    void Dismiss();

    Ref<ListView> rewardListView;
    std::vector<GoodsInfo> rewards;
    RewardType rewardType = RewardType::other;
};
