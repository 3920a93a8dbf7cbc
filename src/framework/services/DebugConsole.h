#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/core/ScriptBase.h"

namespace Kestrel {

// An on-screen log window for a developer's build. It draws nothing yet; the login screen hides any that a
// scene carries.
class DebugConsole : public ScriptBase {
public:
    void ConsoleWindow(int /*windowID*/) {}

    std::vector<std::string> logEntries;
    bool isVisible = false;
    // The top third of the display.
    engine::Rect windRect;
    engine::Vec2 scrollPositionText;

protected:
    void OnCreate() override;
};

}  // namespace Kestrel
