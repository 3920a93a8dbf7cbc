/*
 * Shows the day's tasks, the activity bar and its rewards. RefreshTasks loads the tasks and goes
 * on to RefreshRewards, so a change in the tasks also brings the points, the gifts and the
 * claim-all button up to date; a change in the rewards redraws that second part alone. The cells
 * are filled by index from taskData and rewardData, which are therefore replaced before the counts
 * are set.
 */
#include "hub/task/UIDailyTask.h"

#include "data/defs/EventDef.h"
#include "hub/task/BoxRewardItem.h"
#include "hub/task/BoxTaskItem.h"

namespace {
constexpr float kBarWidth = 626;
constexpr int kFullBarPoints = 100;
}  // namespace

void UIDailyTask::OnInit() {
    listTask = GetComponent<ListView>("ScrollRectTask");
    listReward = GetComponent<ListView>("ScrollRectReward");
    ImgPro = GetChildObject("Activity")->Get("ImgPro");
    txtActivePoint = GetComponent<Text>("TxtActivePoint");
    btnGetAll = GetComponent<Button>("BtnGet");

    OnClick("BtnClose", [] { UIMgr::Close<UIDailyTask>(); });
    btnGetAll->onClick.Add([] { Module<ModuleTask>().GetAllReward(); });
    listTask->Init("BoxItem", [this](Node* item, int index) { OnUpdateTask(item, index); });
    listReward->Init("BoxItem", [this](Node* item, int index) { OnUpdateReward(item, index); });

    EventMgr::On(EventDef::TaskListUpate, this, &UIDailyTask::RefreshTasks);
    EventMgr::On(EventDef::TaskRewardListUpdate, this, &UIDailyTask::RefreshRewards);
    EventMgr::On(EventDef::CloseUI, this, &UIDailyTask::OnScreenClosed);
}

void UIDailyTask::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    RefreshTasks();
    // Done on opening only; the later refreshes ask for no scrolling.
    listTask->ScrollToItem(0);
}

void UIDailyTask::RefreshTasks() {
    taskData = Module<ModuleTask>().GetTaskList();
    listTask->SetCount(std::ssize(taskData), false);
    RefreshRewards();
}

void UIDailyTask::RefreshRewards() {
    const ModuleTask& tasks = Module<ModuleTask>();
    rewardData = tasks.GetRewardList();
    listReward->SetCount(std::ssize(rewardData), false);

    const int activePoint = tasks.GetActivePoint();
    txtActivePoint->SetNumber(activePoint);
    // 35 points give 35 * 626 / 100 = 219.1. Beyond 100 points the bar stays at 626, while the
    // number goes on rising.
    ImgPro->SetWidth(std::min(activePoint * kBarWidth / kFullBarPoints, kBarWidth));

    // Looks at tasks and rewards alike, so the button stays on while either has something to
    // claim.
    const bool canClaim = tasks.BeExistRewardAllActivePoint();
    btnGetAll->SetInteractable(canClaim);
    btnGetAll->GetNode()->GetComponent<Image>()->SetGray(!canClaim);
}

void UIDailyTask::OnUpdateTask(Node* item, int index) {
    item->GetComponent<BoxTaskItem>()->SetData(taskData[index]);
}

void UIDailyTask::OnUpdateReward(Node* item, int index) {
    item->GetComponent<BoxRewardItem>()->SetData(rewardData[index]);
}

// A task is done on a screen that opens over this one, and counting it fires no event.
void UIDailyTask::OnScreenClosed() {
    // The handler is added in OnInit and not in OnOpen, so it first checks that this screen is
    // running.
    if (IsRunning()) RefreshTasks();
}
