/*
 * Lists the foods held and plays the meal when one is eaten. OnRefresh copies the foods into
 * listData, and the grid fills its cells by index from that copy. A meal begins with a
 * PlayEatFoodAni event, which brings the food's id to OnEatFood and, once the effect bundle is
 * there, to Eat. The handlers are added in OnOpen and taken off in OnClose.
 */
#include "hub/stress/UIStress.h"

#include "data/defs/EventDef.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/shop/UIShop.h"
#include "hub/stress/BoxEatAni.h"
#include "hub/stress/StressItemUI.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/sound/ModuleSound.h"

void UIStress::OnInit() {
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIStress>(); }));
    OnClick("BtnDelete", OnBtnDeleteClick);
    OnClick("BtnTips", OnBtnTips);
    OnClick("BtnGoToBuy", WithClickSound(OnBtnGoToBuy));

    btnGoToBuy = GetChildObject("BtnGoToBuy");
    gridView = GetComponent<ListView>("ScrollRect");
    gridView->Init("Box", [this](Node* item, int index) { OnGridViewUpdate(item, index); });
}

void UIStress::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    // The clip's end is what hides the scene, so a screen closed in the middle of a meal may still
    // have it active.
    if (goEat) goEat->HideAni();
    OnRefresh();
    EventMgr::On(EventDef::StressRefresh, this, &UIStress::OnRefresh);
    // The shop opens over this screen.
    EventMgr::On(EventDef::ShopRefresh, this, &UIStress::OnRefresh);
    EventMgr::On(EventDef::PlayEatFoodAni, this, &UIStress::OnEatFood);
    Module<ModuleSound>().PlaySound(SoundId::Stress);
}

void UIStress::OnClose() {
    PlayClickSound();
    UIBase::OnClose();
    EventMgr::Off(EventDef::StressRefresh, this, &UIStress::OnRefresh);
    EventMgr::Off(EventDef::ShopRefresh, this, &UIStress::OnRefresh);
    EventMgr::Off(EventDef::PlayEatFoodAni, this, &UIStress::OnEatFood);
    Module<ModuleSound>().RemoveMusicId(SoundId::Stress);
}

void UIStress::OnRefresh() {
    listData = Module<ModuleGoods>().GetFoods();
    gridView->SetCount(static_cast<int>(listData.size()));
    btnGoToBuy->SetActive(listData.empty());
}

void UIStress::OnGridViewUpdate(Node* item, int index) {
    item->GetComponent<StressItemUI>()->SetData(listData[index]);
}

void UIStress::OnBtnTips() { UIMgr::Open<UIIntroduction>("relax_desc"); }

void UIStress::OnBtnGoToBuy() { UIMgr::Open<UIShop>(); }

void UIStress::OnEatFood(int foodId) {
    // An existing scene means that the bundle was loaded for an earlier meal.
    if (goEat) return Eat(foodId);
    ResMgr::LoadAsyncAB("effect_eat", this, [this, foodId] { Eat(foodId); });
}

void UIStress::Eat(int foodId) {
    Module<ModuleGoods>().UseFoods(foodId);
    // Tested again here, because two meals asked for during the first load both wait for it, and
    // the second must reuse the scene that the first has made.
    if (!goEat) {
        Node* scene = ResMgr::Instantiate("uistress", "BoxEat", GetChildObject("MiddleCenter"));
        goEat = scene->AddComponent<BoxEatAni>();
    }
    goEat->Play(foodId);
}
