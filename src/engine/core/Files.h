#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);
// Replaces the file in one step, so that a crash leaves the old content or the new. False when it failed.
bool WriteFile(const std::string& path, std::string_view bytes);

// A fresh folder that is removed again, with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace engine
