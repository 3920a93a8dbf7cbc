/*
 * Shows what one exercise costs and gives, charges the energy for it and hands the game over to
 * UIExercisePlay. Opening looks up the row and its talent gains, and closes the screen at once
 * when either cannot be read. The automatic and manual buttons both lead to OnBtnSureClick and
 * differ in the flag they pass. The sport pointer doubles as the sign that there is still
 * something to pay for.
 */
#include "minigames/exercise/UIExerciseDetail.h"

#include "data/config/Tables.h"
#include "data/defs/EventDef.h"
#include "data/defs/GameDef.h"
#include "data/rules/ServerHelp.h"
#include "data/util/GameUtil.h"
#include "minigames/exercise/UIExercisePlay.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIGetItemWay.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr const char* kGuideSeenKey = "excercisGuide";
constexpr Vec2 kBadgeRest{85, 0};
// Gains take these places in order, two at y 30 and then two at y -17; a fifth gain would get no
// badge.
constexpr Vec2 kBadgePlaces[] = {{-116, 30}, {70, 30}, {-116, -17}, {70, -17}};

}  // namespace

void UIExerciseDetail::OnInit() {
    sportText = GetComponent<Text>("SportText");
    presValueIcon = GetComponent<Text>("PresValueIcon");
    sportIcon = GetComponent<Image>("SportIcon");
    streValueIcon = GetChildObject("StreValueIcon");
    promoteIcon = GetChildObject("PromoteIcon");
    OnClick("BtnClose", [this] { OnBtnCloseClick(); });
    OnClick("BtnAutomatic", [this] { OnBtnSureClick(true); });
    OnClick("BtnManual", [this] { OnBtnManualClick(); });
}

void UIExerciseDetail::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    sport = Kestrel::Config::Expect<StaticConfig::CfgSportEvent>(args.Get<int>(0));
    const auto promote = sport ? ExerciseRules::ReadPromote(*sport) : std::nullopt;
    if (!promote) {
        sport = nullptr;
        // The call is virtual, so a derived screen closes itself here under its own type.
        return OnBtnCloseClick();
    }
    sportPromote = *promote;
    autoFlag = true;
    curEnergy = Module<ModuleLogin>().userInfo->SportEnergy;
    ShowSport();
    ShowBadges();

    auto& guide = Module<ModuleGuide>();
    // The guide points at the manual button until the stored value is 1, which OnBtnManualClick
    // writes.
    if (guide.IsInGuid() && GameUtil::GetUserLocalStorageNumber(kGuideSeenKey, 0, 1) != 1) {
        guide.EnterGuide(GetChildObject("BtnManual"));
    }
}

void UIExerciseDetail::ShowSport() {
    sportText->SetText(sport->Name);
    presValueIcon->SetNumber(sport->PresValue);
    GetComponent<Text>("EnergyCost")->SetNumber(sport->EnergyCost);

    sportIcon->SetSprite(ResMgr::GetSprite(ExerciseRules::kBundle, sport->Icon));
    sportIcon->SetNativeSize();
    // A StreValue of 3 lights the children with index 0 to 2.
    for (Node* star : streValueIcon->Children()) {
        star->SetActive(star->SiblingIndex() < sport->StreValue);
    }
}

void UIExerciseDetail::ShowBadges() {
    // Badges are reset first, since the exercise shown before may have trained other talents.
    for (Node* badge : promoteIcon->Children()) {
        badge->SetActive(false);
        badge->SetLocalPosition(kBadgeRest);
    }
    for (size_t i = 0; i < std::min(sportPromote.size(), std::size(kBadgePlaces)); ++i) {
        Node* badge = promoteIcon->FindChild(fmt::format("Icon{}", sportPromote[i].talent));
        if (!badge) continue;
        badge->SetLocalPosition(kBadgePlaces[i]);
        badge->SetActive(true);
        badge->Child(0)->GetComponent<Text>()->SetText(fmt::format("+{}", sportPromote[i].amount));
    }
}

void UIExerciseDetail::OnBtnCloseClick() {
    PlayClickSound();
    UIMgr::Close<UIExerciseDetail>();
}

void UIExerciseDetail::OnBtnManualClick() {
    OnBtnSureClick(false);
    if (auto& guide = Module<ModuleGuide>(); guide.IsInGuid()) {
        guide.CloseGuide();
        GameUtil::SetUserLocalStorageItem(kGuideSeenKey, 1);
    }
}

void UIExerciseDetail::OnBtnSureClick(bool isOn) {
    Log::Info("确定");
    autoFlag = isOn;
    // A null sport makes a second press after payment do nothing. The arrow rules are read before
    // the charge, because UIExercisePlay closes at once without them and the energy would be spent
    // for no game.
    if (!sport || !ExerciseRules::ReadArrowRules()) return;
    // With 3 energy at opening and a cost of 5, ServerHelp is not asked at all; otherwise its
    // answer decides.
    if (curEnergy < sport->EnergyCost ||
        !ServerHelp::ChangeEnergyByExercise(ItemId::SportEnergy, sport->ID, ServerHelp::CurrentPlayerId())) {
        PlayClickSound();
        Log::Info("能量不足");
        return UIMgr::Open<UIGetItemWay>(ItemId::SportEnergy);
    }

    Log::Info("扣除能量");
    EventMgr::FireEvent(EventDef::PurchaseEnergy);
    // StartPlay reads sport, so it has to run before the pointer is cleared.
    StartPlay();
    sport = nullptr;
    EventMgr::FireEvent(EventDef::ConsumeEnergy);
    OnBtnCloseClick();
}

// Gains of 10 for talent 1 and 5 for talent 3 travel as "1;3;" and "10;5;", so both texts must
// keep the same order.
void UIExerciseDetail::StartPlay() {
    std::string talents, amounts;
    for (const auto& [talent, amount] : sportPromote) {
        talents += fmt::format("{};", talent);
        amounts += fmt::format("{};", amount);
    }
    UIUtil::Open<UIExercisePlay>(talents, amounts, sport->PresValue, autoFlag, sport->ID, selectHelpId);
}
