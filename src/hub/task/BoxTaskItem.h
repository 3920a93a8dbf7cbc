/*
 * Declares a list cell that keeps a copy of its task for its buttons.
 */
#pragma once

#include "hub/task/ModuleTask.h"
#include "shell/Screen.h"

// A row of the task list.
class BoxTaskItem : public Component {
public:
    void SetData(const TaskItem& info);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;

private:
    void GoToTask() const;

    Ref<Text> TxtTittle, TxtPro, TxtPoint;
    Ref<Image> ImgKind;
    Ref<Node> ImgPro, ImgGot;
    Ref<Button> BtnGet, BtnGo;
    // Its cfg is null until SetData has run, and both buttons read through it.
    TaskItem taskItem;
};
