#pragma once

#include <functional>
#include <string>

// What the story player is opened with.
struct StoryParam {
    // The story file's name, without folder or extension.
    std::string Data;
    // Runs when the story has been played to its end, but not when the player leaves it midway.
    std::function<void()> CallBack;
};
