#include "framework/timers/TimerList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kestrel {

void TimerList::Start(std::string name, float interval, engine::Action action, int repeatCount) {
    if (!(interval >= 0)) {
        engine::Log::Error("The timer \"{}\" was refused: its interval is {}", name, interval);
        return;
    }
    if (interval == 0) interval = 1;
    timeEvents.push_back(std::make_shared<TimeEventData>(
        TimeEventData{interval, std::move(action), repeatCount, std::move(name), interval}));
}

void TimerList::Cancel(std::string_view name) {
    const auto timer = std::ranges::find_if(timeEvents, [&](const auto& t) { return t->name == name; });
    if (timer == timeEvents.end()) return;
    (*timer)->repeatCount = 0;
    timeEvents.erase(timer);
}

void TimerList::Clear() {
    for (const auto& timer : timeEvents) timer->repeatCount = 0;
    timeEvents.clear();
}

void TimerList::Tick(float seconds) {
    // By index, so that a timer started by an action is reached in the same walk.
    for (size_t i = 0; i < timeEvents.size(); ++i) {
        const std::shared_ptr<TimeEventData> timer = timeEvents[i];
        timer->currentWaitExeTime -= seconds;
        while (timer->currentWaitExeTime <= 0 && (timer->repeatCount == kForever || timer->repeatCount > 0)) {
            // Counted first, so that an action that throws is not run again on every frame.
            if (timer->repeatCount > 0) --timer->repeatCount;
            timer->currentWaitExeTime += timer->interval;
            timer->action();
        }
    }
    std::erase_if(timeEvents, [](const auto& timer) { return timer->repeatCount == 0; });
}

}  // namespace Kestrel
