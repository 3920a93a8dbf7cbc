/*
 * Turns the anti-addiction kit's answers into one of two actions. InitAntiAddiction registers the
 * handler, which looks up the stored actions at each answer, so a later Startup replaces them for
 * the same handler.
 */
#include "shell/login/TapTapSdk.h"

#include "engine/core/Log.h"
#include "kits/Kits.h"
#include "shell/app/Settings.h"

TapTapSdk::TapTapSdk() : ClientId(Settings::ClientId()) {}

void TapTapSdk::InitAntiAddiction() {
    const AntiAddictionConfig config{.gameId = ClientId, .useTapLogin = true, .showSwitchAccount = false};
    Kits::Instance().antiAddiction->Init(config, [this](int code, const std::string& message) {
        engine::Log::Info("code: {0} error Message: {1}", code, message);
        const engine::Action action = code == AntiAddictionKit::kMayPlay ? CalBack : FailureCalBack;
        if (action) action();
    });
}

void TapTapSdk::Startup(const std::string& userIdentifier, engine::Action calBack,
                        engine::Action failureCalBack) {
    // Stored before the kit starts, since it may answer within the call and would find no action,
    // or an earlier one.
    CalBack = std::move(calBack);
    FailureCalBack = std::move(failureCalBack);
    AntiAddictionKit& kit = *Kits::Instance().antiAddiction;
    kit.Startup(userIdentifier);
    kit.EnterGame();
}
