#pragma once

#include <functional>
#include <string>

// What the confirm dialog shows and does. Either action may be empty; each runs after the dialog has closed.
struct AlertData {
    std::string Tips;
    bool IsKeyFromCfg = true;  // Tips is a key of CfgString, not the message itself.
    std::function<void()> OnSureCalback;
    std::function<void()> OnCancelCalback;
};
