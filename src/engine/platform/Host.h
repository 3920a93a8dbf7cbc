#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct HostOptions {
    std::string title;
    std::string dataFolder;
    std::string contentFolder;
    Vec2 canvas;
    std::optional<Vec2> size;
    // If not empty, each frame writes a line to this file: when it began, in milliseconds of the monotonic
    // clock, and 1 if it drew or 0 if the picture stayed as it was. It lets frame times be seen from outside.
    std::string frameLog;
};

// Opens the window, calls `start`, and runs frames until the player quits, then gives the run's exit code.
// Throws, with one plain sentence, when it cannot begin.
int RunInWindow(HostOptions options, const Action& start);

// Checks both folders, making the data folder if need be, and keeps other copies of the program out of it for
// as long as it lives. It leaves the paths absolute.
class FolderClaim {
public:
    FolderClaim(std::string& dataFolder, std::string& contentFolder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

private:
    int lockFile;
};

// The user's XDG data folder for a program of that name; empty when the user has no home folder.
std::string DefaultDataFolder(const std::string& program);
// From "540x960". Throws when it is no such thing, or has a side shorter than 120 or longer than `longest`.
Vec2 ParseSize(const std::string& text, int longest = std::numeric_limits<int>::max());

}  // namespace engine
