/*
 * Each click replaces the burst under the button with a new one, so that quick clicks do not pile
 * up nodes. A burst left from before goes too when the button is enabled.
 */
#include "shell/widgets/CommonClickEffect.h"

#include "shell/Screen.h"

ENGINE_COMPONENT(CommonClickEffect);

void CommonClickEffect::Bind(Binder& bind) {
    bind("objPos", objPos);
    bind("objScale", objScale);
}

void CommonClickEffect::Start() {
    Clickable::Of(GetNode())->onClick.Add(this, [this] { PlayEffect(); });
}

void CommonClickEffect::PlayEffect() {
    RemoveEffect();
    clickEffect = ResMgr::Instantiate("effect_dianji", "Effect_dianji", GetNode());
    // RemoveEffect finds the burst by this name alone.
    clickEffect->SetName("Effect_dianji");
    clickEffect->SetActive(true);
    clickEffect->SetLocalPosition(objPos);
    clickEffect->SetScale(objScale);
}

void CommonClickEffect::RemoveEffect() {
    if (Node* effect = GetNode()->FindChild("Effect_dianji")) effect->Destroy();
}
