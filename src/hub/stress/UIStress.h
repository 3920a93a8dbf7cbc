#pragma once

#include "data/defs/GoodsInfo.h"
#include "shell/Screen.h"
#include "shell/sound/ModuleSound.h"

class BoxEatAni;

// The kitchen: the foods that the player holds, to be eaten against stress.
class UIStress : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    // For buttons that lead nowhere from here. The kitchen shows none of them.
    static void OnBtnDeleteClick() { PlayClickSound(); }
    static void OnBtnShopClick() { PlayClickSound(); }
    static void OnBtnAbilityClick() { PlayClickSound(); }
    static void OnBtnStroyClick() { PlayClickSound(); }
    static void OnBtnWeightClick() { PlayClickSound(); }

private:
    void OnRefresh();
    void OnGridViewUpdate(Node* item, int index);
    static void OnBtnTips();
    static void OnBtnGoToBuy();
    void OnEatFood(int foodId);
    void Eat(int foodId);

    Ref<ListView> gridView;
    Ref<Node> btnGoToBuy;
    std::vector<GoodsInfo> listData;
    // Made at the first meal.
    Ref<BoxEatAni> goEat;
};
