#pragma once

#include "framework/core/StageMgr.h"

// Shows the login screen while the shared bundles and the tables load.
class StageLogin : public Kestrel::StageBase {
public:
    StageLogin() { IsWorkFinish = false; }

    void OnEnter() override;
    void OnExit() override;

private:
    void OnBundlesLoaded();
};
