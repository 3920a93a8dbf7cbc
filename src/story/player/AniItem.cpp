/*
 * Builds the tween sequences that fade a step's items in, in list order, and its pictures out, in
 * reverse.
 */
#include "story/player/AniItem.h"

using engine::Ease, engine::Tween;

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kPauseBeforePicture = 0.5f;
constexpr float kPauseBeforeModel = 0.8f;
constexpr float kPauseBetweenFadeOuts = 1;

}  // namespace

Tween showItems(const engine::Object* owner, const AniItems& items) {
    Tween sequence = Tween::Sequence(owner);
    for (const AniItem& item : items) {
        item.go->SetActive(true);
        // An item due to fade starts transparent, so it does not flash up before its turn.
        item.Picture()->SetAlpha(item.isPlayStartAni ? 0 : 1);
        if (!item.isPlayStartAni) continue;
        if (&item != &items.front()) {
            // A picture followed by a model, both fading, takes 1 s, a pause of 0.8 s and 1 s
            // more: 2.8 s in all.
            sequence.Wait(item.type == Def::UIType::Image ? kPauseBeforePicture : kPauseBeforeModel);
        }
        sequence.Fade(item.Picture(), 1, kFadeSeconds).Using(Ease::InOutSine);
    }
    return sequence;
}

Tween hideItems(const engine::Object* owner, const AniItems& items) {
    Tween sequence = Tween::Sequence(owner);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->type != Def::UIType::Image) continue;
        item->go->SetActive(true);
        if (!item->isPlayEndAni) continue;
        // Two fading pictures take 3 s: the last goes, 1 s passes, then the first goes.
        if (item != items.rbegin()) sequence.Wait(kPauseBetweenFadeOuts);
        sequence.Fade(item->Picture(), 0, kFadeSeconds).Using(Ease::InOutSine);
    }
    return sequence;
}
