#pragma once

#include "framework/core/StageMgr.h"

// The game proper, from the login to the end of the run.
class StageGame : public Kestrel::StageBase {
public:
    StageGame() { IsWorkFinish = false; }

    void OnReady() override;
    void OnEnter() override;
};
