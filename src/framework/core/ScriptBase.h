#pragma once

#include "engine/scene/Node.h"
#include "framework/timers/TimerList.h"

namespace Kestrel {

// The base of the game's script components: a component with named timers, which stop for good when it is
// hidden. A subclass with an Update or OnDisable of its own calls the base's.
class ScriptBase : public engine::Component {
public:
    void StartTimer(std::string name, float interval, engine::Action action, int repeatCount = 1) {
        timeEvents.Start(std::move(name), interval, std::move(action), repeatCount);
    }
    void CancelTimer(std::string_view name) { timeEvents.Cancel(name); }
    void ClearTimeEvent() { timeEvents.Clear(); }

protected:
    void Update() override;
    void OnDisable() override { ClearTimeEvent(); }

private:
    TimerList timeEvents;
};

}  // namespace Kestrel
