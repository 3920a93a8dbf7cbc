/*
 * Shows the player's weight with its unit, a red mark for a new avatar and an icon animation that
 * follows stress and the screen the badge sits on. Start draws everything once, and each
 * UpdateUserInfo event draws it again through UpdateUI. The red mark can also change alone,
 * through AvatarUnlock. The name of the running animation is kept in curAniName, which both avoids
 * needless restarts and lets OnEnable resume it.
 */
#include "hub/home/BoxWeight.h"

#include "data/defs/EventDef.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "hub/weight/UIWeight.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(BoxWeight);

namespace {

constexpr float kNumberMargin = 4;

// Stress outranks the screen: an overstressed player gets the same animation everywhere. Home
// falls through to the final return.
const char* MoodOf(ViewId view, bool isOverstressed) {
    if (isOverstressed) return "YyAnimation";
    switch (view) {
        case ViewId::World: return "QcAnimation";
        case ViewId::Exercise: return "PbAnimation";
        case ViewId::Relax: return "TcAnimation";
        case ViewId::Home: break;
    }
    return "SkAnimation";
}

}  // namespace

void BoxWeight::Bind(Binder& bind) {
    using enum ViewId;
    bind("BtnWeight", BtnWeight);
    bind("ImgIcon", ImgIcon);
    bind("ImgRed", ImgRed);
    bind("TxtNum", TxtNum);
    bind("ImgWorld", ImgWorld);
    bind("view", view, {{"Home", Home}, {"World", World}, {"Exercise", Exercise}, {"Relax", Relax}});
}

void BoxWeight::Start() {
    BtnWeight->onClick.Add(WithClickSound(UIMgr::Open<UIWeight>));
    EventMgr::On(EventDef::UpdateUserInfo, this, &BoxWeight::UpdateUI);
    EventMgr::On(EventDef::AvatarUnlock, this, &BoxWeight::UpdateRed);
    UpdateUI();
}

// Hiding the badge stopped its animation.
void BoxWeight::OnEnable() {
    if (!curAniName.empty()) ImgIcon->Play(curAniName);
}

void BoxWeight::UpdateUI() {
    // Without a login module there is nothing to read, so the badge keeps what it shows until the
    // next update.
    if (!Kestrel::ModuleMgr::HasModule<ModuleLogin>()) return;
    TxtNum->SetText(fmt::format("{}", Module<ModuleLogin>().GetWeightVal()));
    CentreNumberAndUnit();
    UpdateRed(GameUtil::GetUserLocalStorageNumber(WeightManage::kNewAvatarKey, 0, 1) == 1);
    PlayAni();
}

void BoxWeight::UpdateRed(bool hasNewAvatar) { ImgRed->SetActive(hasNewAvatar); }

void BoxWeight::PlayAni() {
    auto& login = Module<ModuleLogin>();
    // Stress equal to the maximum already counts as overstressed.
    const char* mood = MoodOf(view, login.GetUserInfo()->StressValue >= login.GetMaxStressVal());
    // User info changes often without a change of mood, and playing the same animation again would
    // be needless.
    if (curAniName == mood) return;
    curAniName = mood;
    ImgIcon->Play(curAniName);
}

// Must run after the text is set, since it measures the text. With a number 60 wide and a unit 20
// wide, half is 40: the number's node becomes 68 wide at x -6, and the unit goes to x 34. The two
// positions are always half apart, so the unit follows the number as it gains or loses digits.
void BoxWeight::CentreNumberAndUnit() {
    const float numberWidth = TxtNum->PreferredWidth(), unitWidth = ImgWorld->Width();
    const float half = (numberWidth + unitWidth) / 2;
    TxtNum->GetNode()->SetWidth(numberWidth + 2 * kNumberMargin);
    TxtNum->GetNode()->SetAnchoredX(numberWidth / 2 - half + kNumberMargin);
    ImgWorld->SetAnchoredX(half - unitWidth / 2 + kNumberMargin);
}
