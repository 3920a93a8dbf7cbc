#pragma once

#include <SQLiteCpp/Exception.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// What keeps the save from being read or written, in the kinds that a player is told of. Screens know only
// these; the failures of the files underneath are turned into them where the data layer meets the files.
class SaveProblem : public std::runtime_error {
public:
    enum class Kind {
        Full,
        Damaged,
        NotWritable,
        // It cannot be opened or read at all.
        Unreadable,
        // The rest of the save shows that it was there.
        Missing,
    };

    SaveProblem(Kind kind, std::string file, const std::string& what);

    // The save problem that a failure of a file amounts to.
    static SaveProblem Of(const SQLite::Exception& error);
    static SaveProblem Of(const std::filesystem::filesystem_error& error);
    // Runs `work`, and throws any failure of a file as the save problem that it amounts to.
    template <class Work>
    static auto Guard(Work&& work) {
        try {
            return work();
        } catch (const SQLite::Exception& error) {
            throw Of(error);
        } catch (const std::filesystem::filesystem_error& error) {
            throw Of(error);
        }
    }

    Kind kind;
    // The file that is named to the player.
    std::string file;
};
