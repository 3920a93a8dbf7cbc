/*
 * Drives a set of widgets for each talent, found by a name prefix with the talent's id appended,
 * so an id of 3 would look up "ImgPro3". Bars grow through tweens tied to this component, which
 * lets Clear stop them all at once.
 */
#include "hub/weight/BodyTalents.h"

#include "hub/talent/ModuleTalent.h"

ENGINE_COMPONENT(BodyTalents);

namespace {

constexpr float MaxWidth = 238;
constexpr float kBarHeight = 18;
constexpr float kGrowSeconds = 0.3f;

void Empty(Node* bar) {
    bar->SetActive(true);
    bar->SetSize({0, kBarHeight});
}

}  // namespace

template <class T>
T* BodyTalents::Part(const char* name, int talentId) const {
    return GetNode()->GetComponent<T>(name + std::to_string(talentId));
}

void BodyTalents::Clear() {
    // Growth still under way would otherwise go on resizing the bars hidden below.
    Tween::Kill(this);
    for (int talentId : kTalents) {
        Part("ImgProBg", talentId)->SetActive(false);
        Part("ImgPro", talentId)->SetActive(false);
        Part<Text>("Txt", talentId)->SetNumber(0);
        Part<Text>("TxtLv", talentId)->SetNumber(0);
    }
}

void BodyTalents::ShowTracks() {
    for (int talentId : kTalents) {
        Empty(Part("ImgProBg", talentId));
        Grow(Part("ImgProBg", talentId), MaxWidth);
    }
}

void BodyTalents::ShowAll() {
    for (int talentId : kTalents) {
        // Empty also makes the bar active again. Show does not, so after Clear a talent passed to
        // Show alone would get its numbers but no visible bar.
        Empty(Part("ImgPro", talentId));
        Show(talentId);
    }
}

void BodyTalents::Show(int talentId) {
    const TalentProgress talent = Module<ModuleTalent>().GetProgress(talentId);

    Part<Text>("TxtLv", talentId)->SetNumber(talent.lv);
    Part<Text>("Txt", talentId)->SetText(talent.Caption());
    Grow(Part("ImgPro", talentId), talent.BarWidth(MaxWidth));
}

void BodyTalents::Grow(Node* bar, float width) {
    Tween::Sequence(this).Resize(bar, {width, kBarHeight}, kGrowSeconds);
}
