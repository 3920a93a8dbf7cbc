#pragma once

#include <functional>
#include <string>

// How the age and play-time rules are set up for this game.
struct AntiAddictionConfig {
    std::string gameId;
    bool useTapLogin = false;
    bool showSwitchAccount = false;
};

// The platform's age and play-time rules.
class AntiAddictionKit {
public:
    static constexpr int kMayPlay = 500;
    using Callback = std::function<void(int code, const std::string& message)>;

    virtual ~AntiAddictionKit() = default;

    // The kit keeps the callback and may call it at any time after Startup, more than once.
    virtual void Init(const AntiAddictionConfig& config, Callback callback) = 0;
    virtual void Startup(const std::string& userIdentifier) = 0;
    virtual void EnterGame() = 0;
};
