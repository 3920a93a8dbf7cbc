/*
 * Declares a screen that keeps tasks and activity rewards in two separate vectors beside two list
 * views, and gives each pair its own refresh method and its own row callback taking a node and an
 * index.
 */
#pragma once

#include <vector>

#include "hub/task/ModuleTask.h"
#include "shell/Screen.h"

// Today's tasks, and the gifts that their activity points earn.
class UIDailyTask : public UIBase {
public:
    void OnInit() override;
    void OnOpen(const Args& args) override;

private:
    void RefreshTasks();
    void RefreshRewards();
    void OnUpdateTask(Node* item, int index);
    void OnUpdateReward(Node* item, int index);
    void OnScreenClosed();

    Ref<ListView> listTask, listReward;
    Ref<Node> ImgPro;
    Ref<Text> txtActivePoint;
    Ref<Button> btnGetAll;
    std::vector<TaskItem> taskData;
    std::vector<TaskRewardItem> rewardData;
};
