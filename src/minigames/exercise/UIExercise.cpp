/*
 * Lists the exercises of the chosen talent tab and keeps four talent gauges above them up to date.
 * Opening registers two event listeners, redraws the gauges and fills the list for tab 0; closing
 * removes the listeners again. Both events redraw the gauges, and the level event also rebuilds
 * the list when its contents have changed.
 */
#include "minigames/exercise/UIExercise.h"

#include "data/defs/EventDef.h"
#include "data/rules/ServerHelp.h"
#include "hub/home/UIHome.h"
#include "hub/weight/UIWeight.h"
#include "minigames/exercise/ExerciseProgram.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"
#include "shell/widgets/TabStrip.h"

namespace {

// A tab's number is the id of the talent that it stands for.
constexpr std::array titles{"全部", "减脂", "塑形", "体能", "毅力"};
constexpr float kBarWidthPerPercent = 2.45f, kBarHeight = 31;

// An int argument of -1 makes a handler unregister itself instead of redrawing. The type is tested
// first, so an argument of another type counts as an ordinary refresh.
bool AsksToStopListening(const Arg& arg) { return arg.Is<int>() && arg.As<int>() == -1; }

}  // namespace

void UIExercise::OnInit() {
    gauges = TalentGauge::FindAll(*this);
    OnClick("BtnClose", WithClickSound([] { UIMgr::Close<UIExercise>(); }));
    OnClick("BtnTips", WithClickSound([] { UIMgr::Open<UIIntroduction>("sports_desc"); }));
    Expose("OnBtnWeightClick", WithClickSound([] { UIMgr::Open<UIWeight>(); }));

    gridView = GetComponent<ListView>("ScrollRectItemList");
    gridView->Init("Box", [this](Node* cell, int index) {
        cell->SetName(fmt::format("box{}", index));
        cell->GetComponent<ExerciseProgram>()->InitData(listItem[index], index);
    });
    tabListView = GetComponent<TabStrip>("ScrollRectTab");
    tabListView->Init("BtnItem", {titles.begin(), titles.end()}, [this](int tab) { ShowTab(tab); });
}

void UIExercise::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    EventMgr::On(EventDef::ConsumeEnergy, this, &UIExercise::EnergyRefresh);
    EventMgr::On(EventDef::RefreshLv, this, &UIExercise::RefreshLv);
    InitValue();
    // Cleared before the grid is filled, so that ClaimEntry starts afresh for this opening.
    animItemId.clear();
    tabListView->Select(0, false);
    ShowTab(0);
}

void UIExercise::OnClose() {
    UIBase::OnClose();
    EventMgr::Off(EventDef::ConsumeEnergy, this, &UIExercise::EnergyRefresh);
    EventMgr::Off(EventDef::RefreshLv, this, &UIExercise::RefreshLv);
    ExerciseProgram::CancelGuide();

    auto& guide = Module<ModuleGuide>();
    // The guide's next target is a child of the home screen, so that screen has to be open.
    if (guide.IsInGuid() && UIMgr::IsOpen<UIHome>())
        guide.EnterGuide(UIMgr::getUI<UIHome>()->GetChildObject("BtnOut"));
}

std::string UIExercise::GetPlayerId() const { return ServerHelp::CurrentPlayerId(); }

void UIExercise::ShowTab(int tab) {
    // The list is replaced before the count is set, because the cell callback reads listItem by
    // index.
    listItem = ExerciseRules::GetSport(tab);
    gridView->SetCount(static_cast<int>(listItem.size()));
}

void UIExercise::InitValue() {
    for (const TalentGauge& gauge : gauges) {
        if (const auto progress = gauge.Show(kBarWidthPerPercent, kBarHeight)) {
            gauge.text->SetText(fmt::format("{}/{}", progress->exp, progress->need));
        }
    }
}

void UIExercise::EnergyRefresh(const Arg& arg) {
    if (AsksToStopListening(arg))
        return EventMgr::Off(EventDef::ConsumeEnergy, this, &UIExercise::EnergyRefresh);
    InitValue();
}

void UIExercise::RefreshLv(const Arg& arg) {
    if (AsksToStopListening(arg)) return EventMgr::Off(EventDef::RefreshLv, this, &UIExercise::RefreshLv);
    InitValue();

    // The new level may be the very one that a locked cell asks for.
    const int tab = tabListView->Selected();
    // The comparison covers row, id, unlock flag and order. An identical list leaves the grid as
    // it is, and the guide is not cancelled.
    if (ExerciseRules::GetSport(tab) == listItem) return;
    ShowTab(tab);
    // The guide is not to ask for another exercise because of it.
    ExerciseProgram::CancelGuide();
}
