#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"
#include "engine/core/Task.h"
#include "engine/net/HttpResponse.h"

// The game's clock, in milliseconds since 1970. It follows the time service that PELZORA_TIME_URL names, so
// that setting the device's clock gains the player nothing; without one it follows the device.
// It also drives the once-a-second tick of energy recovery and the online report.
class TimeManage : public engine::Service {
public:
    static TimeManage* Instance() { return &engine::Registry::Get<TimeManage>(); }
    TimeManage();

    void Init() { RequsetTime(); }
    // Does nothing while an earlier request is on its way.
    void RequsetTime();
    void SetServerTime(std::int64_t time);

    std::int64_t GetfCurSerTime() const;
    // The same on the local calendar.
    engine::DateTime GetServerTime() const { return GetDateTime(GetfCurSerTime()); }
    static engine::DateTime GetDateTime(std::int64_t millisceonds) {
        return engine::Clock::ToLocal(millisceonds);
    }
    // Seconds since the clock was last set.
    float DeltaTime() const { return deltaTime; }

    bool IsSameDay(const engine::DateTime& day) const;
    bool IsSameDay(std::int64_t time) const { return IsSameDay(GetDateTime(time)); }
    // "今天", "昨天" or so many "天前"; empty for the time 0.
    std::string GetDaysToNowString(std::int64_t time) const;

    void Update() override;

private:
    void OnAnswer(const engine::HttpResponse& answer);
    void CountDownSecond();

    std::string serviceUrl;
    std::optional<engine::Future<engine::HttpResponse>> request;
    std::int64_t lCurServerTime = 0;
    // Run time, in seconds, at which the clock was last set and at which the service is next asked.
    double fCheckTime = 0;
    double nextRequestTime = 0;
    float deltaTime = 0;
    std::int64_t preTime = 0;
};
