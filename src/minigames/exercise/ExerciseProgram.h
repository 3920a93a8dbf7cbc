#pragma once

#include "minigames/exercise/ExerciseRules.h"
#include "shell/Screen.h"

// One cell of the exercise list.
class ExerciseProgram : public ScriptBase {
public:
    void InitData(const SportItem& info, int listIndex);

    // The row asked for first, which is then kept.
    const StaticConfig::CfgSportEventItem* GetSportConfig(int id);

    // Calls off the guide's mark on the first cell, if it has yet to appear.
    static void CancelGuide();

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;

private:
    void InitItem(const SportItem& info);
    void JudgeLock(const SportItem& info);
    void PrepareEntry();
    void IntoAnim();
    void OnBtnStart();

    Ref<Button> btnStart;
    // The list places the cell's own node, so it is this child that slides and fades.
    Ref<Node> cg;
    Tween slide;
    const StaticConfig::CfgSportEventItem* cfgSport = nullptr;
    int itemId = 0;
    bool entryDue = false;
    bool isShow = false;
};
