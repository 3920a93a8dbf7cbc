#pragma once

#include "engine/core/Jobs.h"
#include "kits/AntiAddictionKit.h"

// Stands in for the age and play-time rules. It checks nothing: everyone may play.
class LocalAntiAddictionKit : public AntiAddictionKit {
public:
    void Init(const AntiAddictionConfig&, Callback answer) override { callback = std::move(answer); }
    void Startup(const std::string&) override {
        engine::Jobs::Post([] {}, [answer = callback] { answer(kMayPlay, ""); });
    }
    void EnterGame() override {}

private:
    Callback callback;
};
