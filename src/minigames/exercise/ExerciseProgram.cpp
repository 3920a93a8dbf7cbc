/*
 * Fills one cell of the exercise list and brings it in with a slide and a fade. InitData may be
 * called again for another exercise, so it first ends what the last one left running. PrepareEntry
 * only marks the entry as due; Update starts it on the next frame and then carries the fade. The
 * start button leads to the detail screen or, if there are helping items, to the help screen.
 */
#include "minigames/exercise/ExerciseProgram.h"

#include "data/config/Tables.h"
#include "engine/core/Clock.h"
#include "framework/timers/TimerUtils.h"
#include "hub/goods/ModuleGoods.h"
#include "minigames/exercise/UIExercise.h"
#include "minigames/exercise/UIExerciseHelp.h"
#include "shell/UIUtil.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/ModuleLogin.h"
#include "shell/sound/ModuleSound.h"

ENGINE_COMPONENT(ExerciseProgram);

namespace {

constexpr const char* kGuideTimer = "GuideExercise";
constexpr float kGuideDelay = 0.5f;

constexpr int kLastAnimatedId = 12;
constexpr float kRightColumnX = 200;
// The time grows with the id, so cells arrive one after another: id 1 takes 0.12 seconds, id 12
// takes 1.44.
constexpr float kSlideDistance = 300, kSlideSecondsPerId = 0.12f;
// The opacity that a cell fades to, and how quickly.
constexpr float alpha0 = 1, alphaSpeed = 3;
// The fade only ever approaches full opacity.
constexpr float kAsGoodAsOpaque = 0.998f;

}  // namespace

void ExerciseProgram::Bind(Binder& bind) {
    bind("BtnStart", btnStart);
    bind("Card", cg);
}

void ExerciseProgram::OnCreate() {
    btnStart->onClick.Set([this] { OnBtnStart(); });
}

void ExerciseProgram::InitData(const SportItem& info, int listIndex) {
    InitItem(info);
    PrepareEntry();
    if (listIndex != 0) return;

    // The timer has one name for all cells, so a list filled again within the delay starts it
    // afresh.
    CancelGuide();
    // The button is held as a Ref and tested when the timer fires, as the cell may be gone by
    // then.
    Kestrel::TimerUtils::StartTimer(kGuideTimer, kGuideDelay, [start = btnStart] {
        auto& guide = Module<ModuleGuide>();
        if (start && start->IsRunning() && guide.IsInGuid()) guide.EnterGuide(start->GetNode());
    });
}

const StaticConfig::CfgSportEventItem* ExerciseProgram::GetSportConfig(int id) {
    if (!cfgSport) cfgSport = Kestrel::Config::GetItem<StaticConfig::CfgSportEvent>(id);
    return cfgSport;
}

void ExerciseProgram::CancelGuide() { Kestrel::TimerUtils::CancelTimer(kGuideTimer); }

void ExerciseProgram::InitItem(const SportItem& info) {
    itemId = info.id;
    cg->GetComponent<Text>("Name")->SetText(info.cfg->Name);
    cg->GetComponent<Text>("LockName")->SetText(info.cfg->Name);
    cg->GetComponent<Text>("EnergyCost")->SetNumber(info.cfg->EnergyCost);
    cg->GetComponent<Image>("Icon")->SetSprite(ResMgr::GetSprite(ExerciseRules::kBundle, info.cfg->Icon));
    JudgeLock(info);
}

void ExerciseProgram::JudgeLock(const SportItem& info) {
    // An exercise without a condition is open whatever `unlock` says.
    const bool locked = !info.cfg->Condition.empty() && info.unlock == 0;
    for (const char* part : {"UnLockBG", "UnLockEnergy", "EnergyCost", "BtnStart"})
        cg->Get(part)->SetActive(!locked);
    for (const char* part : {"LockImage", "LockIcon", "LockText", "LockName"})
        cg->Get(part)->SetActive(locked);
    if (locked) cg->GetComponent<Text>("LockText")->SetText(info.cfg->ConditionDesc);
}

// The slide waits for the cell's first frame, when the list has put it in its column.
void ExerciseProgram::PrepareEntry() {
    // A cell given new data may still be sliding for its previous exercise.
    slide.Complete();
    isShow = false;
    // ClaimEntry is asked only for ids up to kLastAnimatedId; later cells appear at once.
    entryDue = itemId <= kLastAnimatedId && GetNode()->GetComponentInParent<UIExercise>()->ClaimEntry(itemId);
    cg->SetAlpha(entryDue ? 0 : 1);
}

void ExerciseProgram::IntoAnim() {
    isShow = true;
    // Cells in the right column start 300 to the right and the others 300 to the left, so each
    // comes in from its own side.
    cg->SetAnchoredX(GetNode()->LocalPosition().x >= kRightColumnX ? kSlideDistance : -kSlideDistance);
    slide = Tween::Sequence(this).MoveX(cg, 0, static_cast<float>(itemId) * kSlideSecondsPerId);
}

void ExerciseProgram::Update() {
    ScriptBase::Update();
    // Clears the flag as it reads it, so the entry starts once for each PrepareEntry.
    if (std::exchange(entryDue, false)) IntoAnim();
    if (!isShow) return;

    // Each frame covers a share of what is left: at 0.02 seconds a frame the share is 0.06, and
    // the opacity goes 0, 0.06, 0.116. The cap of 1 keeps a frame longer than a third of a second
    // from overshooting.
    const float alpha =
        engine::Lerp(cg->Alpha(), alpha0, std::min(alphaSpeed * engine::Clock::DeltaTime(), 1.f));
    isShow = alpha < kAsGoodAsOpaque;
    // The last step jumps to full opacity, since the fade would never quite reach it.
    cg->SetAlpha(isShow ? alpha : alpha0);
}

void ExerciseProgram::OnBtnStart() {
    auto& login = Module<ModuleLogin>();
    if (login.userInfo->StressValue >= login.GetMaxStressVal()) {
        UIUtil::ShowTips("当前压力过大，试着放松一下缓解压力。");
    } else {
        PlayClickSound();
        if (Module<ModuleGoods>().GetHelpItems().empty()) {
            UIMgr::Open<UIExerciseDetail>(itemId);
        } else {
            UIMgr::Open<UIExerciseHelp>(itemId);
        }
    }

    // Even after a refusal, or the guide would hold the player on a button that does nothing.
    CancelGuide();
    if (auto& guide = Module<ModuleGuide>(); guide.IsInGuid()) guide.CloseGuide();
}
