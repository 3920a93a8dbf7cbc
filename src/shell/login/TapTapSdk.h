#pragma once

#include <string>

#include "framework/core/Singleton.h"

// Asks the anti-addiction kit whether the player may play.
class TapTapSdk : public Kestrel::Singleton<TapTapSdk> {
public:
    TapTapSdk();

    void InitAntiAddiction();
    // One of the two actions runs at each answer of the kit, now or at any time later in the run.
    void Startup(const std::string& userIdentifier, engine::Action calBack, engine::Action failureCalBack);

    const std::string ClientId;

private:
    engine::Action CalBack;
    engine::Action FailureCalBack;
};
