/*
 * Shows the room with a background and a figure chosen by the local hour and the player's weight,
 * and opens the activity screens from its buttons. OnOpen fixes the time of day, draws the
 * pictures and subscribes to events, and OnClose takes those subscriptions back. Each user update
 * is compared with the weight seen last, and a difference redraws the heroine and announces the
 * change. Several button handlers also close a running guide, and some then lead it to its next
 * step.
 */
#include "hub/home/UIHome.h"

#include "data/config/Tables.h"
#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ConditoinManage.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Clock.h"
#include "hub/gm/UIGM.h"
#include "hub/mainline/UIMainLine.h"
#include "hub/profile/UIPlayerInfo.h"
#include "hub/shop/UIShop.h"
#include "hub/stress/UIStress.h"
#include "hub/talent/UIAbility.h"
#include "hub/task/UIDailyTask.h"
#include "hub/weight/UIReduceWeightAni.h"
#include "hub/weight/UIWeight.h"
#include "hub/world/UINewPlace.h"
#include "hub/world/UIWorld.h"
#include "minigames/creation/UICreation.h"
#include "minigames/dig/UIInspire.h"
#include "minigames/exercise/UIExercise.h"
#include "phone/UIPhone.h"
#include "shell/UIUtil.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/ModuleLogin.h"
#include "shell/report/VoskSdk.h"
#include "shell/sound/ModuleSound.h"

namespace {

// Both hours belong to the day: it lasts from 5:00 to 17:59, and night begins at 18:00.
constexpr int kFirstDayHour = 5;
constexpr int kLastDayHour = 17;
constexpr float kGuideDelaySeconds = 1.2f;
// A gain waits for the meal that caused it to be eaten.
constexpr float kGainDelaySeconds = 1.8f;

ModuleGuide& Guide() { return Module<ModuleGuide>(); }

// Tells whether the guide is running.
bool DismissGuide() {
    if (!Guide().IsInGuid()) return false;
    Guide().CloseGuide();
    return true;
}

// The lightest figure that the weight has reached.
int FigureFor(float weight) {
    // The last matching row in table order wins, so NeedLevel has to fall from row to row for the
    // closest limit to be chosen. With limits of 60, 55 and 50 for figures 1, 2 and 3, a weight of
    // 52 matches the first two rows and gives 2. A weight above every limit keeps figure 1.
    int figure = 1;
    for (const auto& row : Kestrel::Config::GetDataInfo<StaticConfig::CfgWeightImg>()) {
        if (weight <= static_cast<float>(row.NeedLevel)) figure = row.ID;
    }
    return figure;
}

bool IsNightNow() {
    const int hour = engine::Clock::LocalNow().hour;
    return hour < kFirstDayHour || hour > kLastDayHour;
}

engine::SpritePtr Background(bool night) {
    return ResMgr::GetSprite("uihome", night ? "main_home_night" : "main_home_day");
}

// As the weight has made her.
engine::SpritePtr Heroine(bool night) {
    const int figure = FigureFor(Module<ModuleLogin>().GetWeightVal());
    return ResMgr::GetSprite("uihome", fmt::format("heroine_{}_{}", night ? "night" : "day", figure));
}

}  // namespace

void UIHome::OnInit() {
    OnClick("BtnExercise", WithClickSound([this] { OnBtnExerciseClick(); }));
    OnClick("BtnInspiration", WithClickSound([this] { OnBtnInspirationClick(); }));
    OnClick("BtnCreation", WithClickSound([this] { OnBtnCreationClick(); }));
    OnClick("BtnRelax", WithClickSound(UIMgr::Open<UIStress>));
    OnClick("BtnOut", WithClickSound([this] { OnBtnOutClick(); }));
    OnClick("BtnChat", [this] { OnBtnPhoneClick(); });
    OnClick("BtnGM", UIMgr::Open<UIGM>);
    GetChildObject("BtnGM")->SetActive(false);
    // Gives the first update a true weight to compare with. Left at 0, it would be announced as a
    // gain.
    preWeight = Module<ModuleLogin>().GetWeightVal();
}

void UIHome::OnOpen(const Args&) {
    UIBase::OnOpen({});
    EventMgr::On(EventDef::UpdateUserInfo, this, &UIHome::OnPlayWeightAni);
    EventMgr::On(EventDef::WorldUpdate, this, &UIHome::WorldRefresh);
    Module<ModuleSound>().PlaySound(SoundId::Home);

    // Set before ShowHeroine, which reads it, so that the figure and the background agree. It then
    // stays fixed until the next opening, even if night falls meanwhile.
    isNight = IsNightNow();
    GetComponent<Image>("BG")->SetSprite(Background(isNight));
    ShowHeroine();

    if (Guide().IsInGuid()) {
        // The button is looked up when the timer fires, not when it is started.
        StartTimer("ExerciseGuide", kGuideDelaySeconds,
                   [this] { Guide().EnterGuide(GetChildObject("BtnExercise")); });
    }
    // Called on every opening, so that buttons hidden during the guide come back once it is over.
    ShowLaterActivities(!Guide().IsInGuid());
    EventMgr::On(EventDef::PlayOpenHomeAni, this, &UIHome::OnOpenHomeAni);
    ServerHelp::GetPhoneManage().GetData();
    VoskSdk::Instance().ReqEventReport(VoskEventId::EnterGame);
    // What its buttons, and those of its name plate, weight badge and menu bar, open.
    UIMgr::PrepareAhead<UIExercise, UIInspire, UICreation, UIStress, UIWorld, UIPhone, UIMainLine, UIShop,
                        UIAbility, UIDailyTask, UIPlayerInfo, UIWeight>(*this);
}

void UIHome::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::WorldUpdate, this, &UIHome::WorldRefresh);
    EventMgr::Off(EventDef::PlayOpenHomeAni, this, &UIHome::OnOpenHomeAni);
    EventMgr::Off(EventDef::UpdateUserInfo, this, &UIHome::OnPlayWeightAni);
}

// Runs at every user update, including those that change only coins or energy, which the
// comparison of weights filters out. A loss, say from 52 to 51, is announced at once and then
// passed on to the condition and weight rules. A gain is announced after the delay and skips those
// rules.
void UIHome::OnPlayWeightAni() {
    auto& login = Module<ModuleLogin>();
    const float now = login.GetWeightVal();
    // The stored weight is replaced before anything else happens, so an update that arrives during
    // the steps below is compared with the new weight and does not announce the same change twice.
    const float before = std::exchange(preWeight, now);
    if (now == before) return;

    ShowHeroine();
    // Both weights are captured by value, because for a gain this runs after the method has
    // returned.
    const auto announce = [before, now] { UIUtil::Open<UIReduceWeightAni>(before, now); };
    if (now > before) return StartTimer("PlayWeightAni", kGainDelaySeconds, announce);
    announce();
    const std::string playerId = login.GetUserInfo()->ID;
    ServerHelp::GetConditoinManage().UpdateValue(0, ConditionType::Weight, playerId);
    ServerHelp::GetWeightManage().DoWeightExpChange(playerId);
}

void UIHome::WorldRefresh(int placeId) { UINewPlace::Announce(placeId); }

void UIHome::OnOpenHomeAni() { GetComponent<Animator>("Content")->Play("HomeAnimation"); }

// The first exercise is what ends the guide's hold on the other activities, so their buttons
// appear here and not only at the next opening.
void UIHome::OnBtnExerciseClick() {
    UIMgr::Open<UIExercise>();
    if (DismissGuide()) ShowLaterActivities(true);
}

// DismissGuide tells whether a guide was running, so a player who is past the guide is not put
// back into it. The same holds for the creation button.
void UIHome::OnBtnInspirationClick() {
    UIMgr::Open<UIInspire>();
    if (DismissGuide()) Guide().EnterStep(NewGuideType::creation);
}

void UIHome::OnBtnCreationClick() {
    UIMgr::Open<UICreation>();
    if (DismissGuide()) Guide().EnterStep(NewGuideType::end);
}

void UIHome::OnBtnOutClick() {
    DismissGuide();
    UIMgr::Open<UIWorld>();
}

void UIHome::OnBtnPhoneClick() {
    Log::Info("OnBtnPhoneClick");
    // The sound is played here because OnInit registers this handler without WithClickSound.
    PlayClickSound();
    DismissGuide();
    UIMgr::Open<UIPhone>();
}

std::vector<engine::SpritePtr> UIHome::PicturesOnOpen() const {
    // Reads the clock itself, because isNight is set only by OnOpen and these pictures may be
    // wanted before that.
    const bool night = IsNightNow();
    // The title names home ahead of the login, when there is no weight yet to choose her figure by.
    if (!Module<ModuleLogin>().GetUserInfo()) return {Background(night)};
    return {Background(night), Heroine(night)};
}

void UIHome::ShowHeroine() { GetComponent<Image>("ImgHeroine")->SetSprite(Heroine(isNight)); }

void UIHome::ShowLaterActivities(bool shown) {
    for (const char* button : {"BtnInspiration", "BtnRelax", "BtnCreation"})
        GetChildObject(button)->SetActive(shown);
}
