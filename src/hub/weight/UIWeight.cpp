/*
 * Opens in two stages. OnOpen blanks the talents, the weight and the avatar button, and fills in
 * the index, the avatar and the red mark at once. After half a second a timer calls EnterAni,
 * which slides the avatar in, unrolls the talent tracks and counts the weight up; the talents' own
 * numbers and bars wait for the slide to end. OnClose cancels the timer and kills the tweens, so
 * that no later stage starts on a closed screen.
 */
#include "hub/weight/UIWeight.h"

#include "data/defs/EventDef.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "hub/profile/UIAvataEdit.h"
#include "hub/weight/AvatarSprite.h"
#include "hub/weight/BodyMass.h"
#include "hub/weight/BodyTalents.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr const char* kEnterTimer = "EnterAni";
constexpr float kEnterDelay = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kCountSeconds = 0.5f;
constexpr float kAvatarX = -226;

}  // namespace

void UIWeight::OnInit() {
    btnAvata = GetChildObject("BtnAvata");
    imgRed = GetChildObject("ImgRed");
    txtWeight = GetComponent<Text>("TxtWeight");
    talents = GetComponent<BodyTalents>("BodyTalents");

    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIWeight>(); }));
    OnClick("BtnAvata", WithClickSound([this] { OnBtnAvata(); }));
    OnClick("BtnBMI", [] { UIMgr::Open<UIIntroduction>("bmi_desc"); });
    OnClick("BtnBalance", [] { UIMgr::Open<UIIntroduction>("weight_desc"); });
}

void UIWeight::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    EventMgr::On(EventDef::AvatarUnlock, this, &UIWeight::UpdateRed);
    // The avatar editor opens over this screen.
    EventMgr::On(EventDef::UpdateUserInfo, this, &UIWeight::ShowAvatar);

    const float weight = Module<ModuleLogin>().GetWeightVal();
    talents->Clear();
    txtWeight->SetNumber(0);
    btnAvata->SetActive(false);
    ShowBodyMass(weight);
    ShowAvatar();
    UpdateRed(GameUtil::GetUserLocalStorageNumber(WeightManage::kNewAvatarKey, 0, 1) == 1);
    StartTimer(kEnterTimer, kEnterDelay, [this, weight] { EnterAni(weight); });
}

void UIWeight::OnClose() {
    CancelTimer(kEnterTimer);
    Tween::Kill(this);
    UIBase::OnClose();
    EventMgr::Off(EventDef::AvatarUnlock, this, &UIWeight::UpdateRed);
    EventMgr::Off(EventDef::UpdateUserInfo, this, &UIWeight::ShowAvatar);
}

void UIWeight::ShowBodyMass(float weight) {
    const float index = BodyMass::Index(weight);
    // A weight of 100 gives 100 * 0.5 / 2.56 = 19.53, written as 19.5.
    GetComponent<Text>("TxtRate")->SetText(fmt::format("{:.1f}", std::round(index * 10) / 10));
    // The depth counts downward, hence the minus. An index of 19.53 lies in the first band, at 5 +
    // 1.03 / 6.5 * 52, or about 13.25, so the pointer goes to -13.25.
    GetChildObject("ImgPoint")->SetAnchoredY(-BodyMass::GaugeDepth(index));
}

void UIWeight::ShowAvatar() {
    btnAvata->Child(0)->GetComponent<Image>()->SetSprite(
        AvatarSprite(Module<ModuleLogin>().userInfo->WeightImgID));
}

void UIWeight::EnterAni(float weight) {
    btnAvata->SetActive(true);
    btnAvata->SetAnchoredX(UIUtil::GetUIRealWidth() / 2);
    Tween::Sequence(this).MoveX(btnAvata, kAvatarX, kSlideSeconds).Then([this] { EndAni(); });
    talents->ShowTracks();
    Tween::Sequence(this).Value(0, weight, kCountSeconds, [this](float value) { SetVal(value); });
}

void UIWeight::EndAni() { talents->ShowAll(); }

// The cast drops the fraction, so a weight of 99.8 ends its count at 99.
void UIWeight::SetVal(float weight) { txtWeight->SetNumber(static_cast<int>(weight)); }

void UIWeight::OnBtnTips() {
    PlayClickSound();
    UIMgr::Open<UIIntroduction>("bmi_desc");
}

void UIWeight::OnBtnAvata() {
    UIMgr::Open<UIAvataEdit>();
    GameUtil::SetUserLocalStorageItem(WeightManage::kNewAvatarKey, 0);
    // The mark is switched off through the event, which comes back to this screen's UpdateRed. The
    // number stored above keeps it off at the next opening.
    EventMgr::FireEvent(EventDef::AvatarUnlock, false);
}
