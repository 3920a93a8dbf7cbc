#pragma once

// Reads the phone's four content files into the store and runs the first unlock check.
class ReadFileSrc {
public:
    // The saved progress must be loaded first, or the check would unlock everything afresh.
    static void ReadFileData();
};
