#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Kestrel {

// The repeat count of a timer that fires until it is cancelled.
inline constexpr int kForever = -1;

// One named timer. Whatever its action needs to know travels in the action's captures.
struct TimeEventData {
    float interval;
    engine::Action action;
    int repeatCount;
    std::string name;
    float currentWaitExeTime;
};

// Named timers driven by frame time. A long frame fires a timer once for every interval that passed in it.
class TimerList {
public:
    // An interval of 0 means one second. A negative one, which would never let the frame end, is refused.
    void Start(std::string name, float interval, engine::Action action, int repeatCount);
    // Removes the oldest timer of that name.
    void Cancel(std::string_view name);
    void Clear();
    void Tick(float seconds);

private:
    // Shared, so that a timer survives being cancelled by its own action.
    std::vector<std::shared_ptr<TimeEventData>> timeEvents;
};

}  // namespace Kestrel
