#pragma once

#include <map>
#include <string>

#include "framework/core/ScriptBase.h"

namespace Kestrel {

// What the host tells the framework at start-up.
struct Global {
    static Global& Instance();

    // Runs a task that no screen owns on Context. Throws when the host has not set that yet.
    static void StartTask(engine::Task task);

    engine::Ref<ScriptBase> Context;
    // From a screen's class name to its bundle.
    std::map<std::string, std::string> UI2AB;
    bool IsSound = false;
    bool IsCameraMove = false;
};

}  // namespace Kestrel
