#pragma once

#include <string_view>

// Reads the phone's four content files into the store and runs the first unlock check.
class ReadFileSrc {
public:
    // The saved progress must be loaded first, or the check would unlock everything afresh.
    static void ReadFileData();

private:
    static void ReadFileByName(std::string_view name);
    static void OnReadFileCall(std::string_view name, std::string_view content);
};
