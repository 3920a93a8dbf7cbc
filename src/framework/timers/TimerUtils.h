#pragma once

#include "engine/core/Clock.h"
#include "framework/core/Singleton.h"
#include "framework/timers/TimerList.h"

namespace Kestrel {

// The global named timers, for work that outlives a screen. An action that uses a screen must hold it as a
// Ref.
class TimerUtils {
public:
    static void StartTimer(std::string name, float interval, engine::Action action, int repeatCount = 1) {
        Timers().Start(std::move(name), interval, std::move(action), repeatCount);
    }
    static void CancelTimer(std::string_view name) { Timers().Cancel(name); }
    static void Update() { Timers().Tick(engine::Clock::DeltaTime()); }

private:
    struct TimerUtilsInner : Singleton<TimerUtilsInner> {
        TimerList timeEvents;
    };
    static TimerList& Timers() { return TimerUtilsInner::Instance().timeEvents; }
};

}  // namespace Kestrel
