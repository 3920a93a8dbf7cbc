/*
 * Advances the component's timers by the frame's time at each Update.
 */
#include "framework/core/ScriptBase.h"

#include "engine/core/Clock.h"

namespace Kestrel {

void ScriptBase::Update() { timeEvents.Tick(engine::Clock::DeltaTime()); }

}  // namespace Kestrel
