#pragma once

#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"

class BoxEatAni;

// The kitchen: the foods that the player holds, to be eaten against stress.
class UIStress : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnRefresh();
    void OnEatFood(int foodId);
    void Eat(int foodId);

    Ref<ListView> gridView;
    std::vector<GoodsInfo> listData;
    // Made at the first meal.
    Ref<BoxEatAni> goEat;
};
