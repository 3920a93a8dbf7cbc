#pragma once

#include "data/defs/GoodsInfo.h"
#include "minigames/exercise/UIExerciseDetail.h"

// The detail of an exercise for a player who owns help items, one of which may be taken along.
class UIExerciseHelp : public UIExerciseDetail {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

protected:
    void OnBtnCloseClick() override;

private:
    void ShowItem(Node* cell, const GoodsInfo& goods);

    Ref<ListView> listView;
    std::vector<GoodsInfo> listData;
};
