/*
 * Declares a list cell that keeps the reward last given to SetData, for its claim button to read.
 */
#pragma once

#include "hub/task/ModuleTask.h"
#include "shell/Screen.h"

// A gift on the activity bar.
class BoxRewardItem : public Component {
public:
    void SetData(const TaskRewardItem& item);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    Ref<Text> TxtNum;
    Ref<Node> ImgGot, ImgIcon;
    Ref<Button> BtnComplete;
    TaskRewardItem rewardItem;
};
