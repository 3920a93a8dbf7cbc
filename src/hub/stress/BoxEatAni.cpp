/*
 * Puts a food's icon into the scene and runs the eating clip, whose event at the clip's full
 * length calls HideAni by its exposed name.
 */
#include "hub/stress/BoxEatAni.h"

#include "hub/goods/GoodsItemUI.h"

void BoxEatAni::OnCreate() {
    Expose("HideAni", [this] { HideAni(); });
    Animator* animator = GetNode()->GetComponent<Animator>();
    const engine::Clip& clip = animator->Clips().at(0);
    animator->AddEvent(clip.name, clip.length, "HideAni");
}

void BoxEatAni::Play(int foodId) {
    GoodsItemUI::ShowIcon(GetNode()->GetComponent<Image>("ImgFood"), foodId);
    GetNode()->SetActive(true);
    GetNode()->GetComponent<Animator>()->Play("EatAnimation");
}
