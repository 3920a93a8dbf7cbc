#pragma once

#include <cstdint>

#include "framework/core/ScriptBase.h"

// The one object that the engine starts. It builds the game's shell, and drives the framework in every frame.
class GameEntry : public Kestrel::ScriptBase {
public:
    // Counts a frame, and writes the rate once a second into the scene's "FpsText", if there is one.
    void ShowFps();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void InitModuleMgr();
    void InitStageMgr();
    void InitUIMgr();
    void InitServerHooks();
    void TellOfSaveProblems();

    int64_t lastShowFpsTime = 0;
    int currentRunFps = 0;
};
