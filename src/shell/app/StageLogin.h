#pragma once

#include "framework/core/StageMgr.h"

// The place of a second platform's kit, which no build has.
class ByteDanceSdk {};

// Shows the login screen while the shared bundles and the tables load.
class StageLogin : public Kestrel::StageBase {
public:
    StageLogin() { IsWorkFinish = false; }

    void OnEnter() override;
    void OnExit() override;

private:
    void OnBundlesLoaded();

    ByteDanceSdk byteDanceSdk;
};
