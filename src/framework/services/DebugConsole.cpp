/*
 * Lays out the log window once, at creation, from the display size of that moment.
 */
#include "framework/services/DebugConsole.h"

#include "engine/assets/Binder.h"
#include "engine/scene/Scene.h"

namespace Kestrel {

ENGINE_COMPONENT(DebugConsole);

void DebugConsole::OnCreate() {
    const engine::Vec2 display = engine::Screen::Size();
    windRect = {{0, 0}, {display.x, display.y / 3}};
}

}  // namespace Kestrel
