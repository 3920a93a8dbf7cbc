#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/util/SingletonBehaviour.h"
#include "engine/core/Clock.h"

// The game's clock, in milliseconds since 1970. It follows the time service that PELZORA_TIME_URL names, so
// that setting the device's clock gains the player nothing; without one it follows the device.
// It also drives the once-a-second tick of energy recovery and the online report.
class TimeManage : public SingletonBehaviour<TimeManage> {
public:
    void Init() { RequsetTime(); }
    // Does nothing while an earlier request is on its way.
    void RequsetTime();
    void SetServerTime(std::int64_t time);
    // Whether the clock knows the game's time: at once without a service, otherwise from the service's first
    // answer on, whatever it was, as the device's clock then stands in for a service that fails.
    bool IsSet() const { return isSet; }
    // Runs `then` once the clock is set, at once when it is: what depends on the day waits for it.
    void WhenSet(std::function<void()> then);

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

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Task OutputRoutine(std::string url);
    void CountDownSecond();
    void Settle();

    // Seconds from an answer to the next request.
    static constexpr double intervalTime = 20;

    std::string serviceUrl;
    bool isAsking = false;
    bool isSet = false;
    std::vector<std::function<void()>> waiting;
    std::int64_t lCurServerTime = 0;
    // Run time, in seconds, at which the clock was last set and at which the service is next asked.
    double fCheckTime = 0;
    double nextRequestTime = 0;
    float deltaTime = 0;
    std::int64_t preTime = 0;
};
