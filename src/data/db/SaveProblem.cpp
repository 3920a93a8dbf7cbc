#include "data/db/SaveProblem.h"

#include <sqlite3.h>

#include "data/db/SaveTransaction.h"
#include "engine/core/Run.h"
#include "framework/storage/SqlConnection.h"

SaveProblem::SaveProblem(Kind problemKind, std::string problemFile, const std::string& what)
    : std::runtime_error(what), kind(problemKind), file(std::move(problemFile)) {}

SaveProblem SaveProblem::Of(const SQLite::Exception& error) {
    const auto* inFile = dynamic_cast<const Kestrel::SqlFileError*>(&error);
    // A failure of a statement of the save's own, such as a commit, names no file: it is the save file's.
    const std::string file = inFile ? inFile->path : engine::Paths::Data() + "/" + kSaveFileName;
    switch (error.getErrorCode() & 0xff) {
        case SQLITE_FULL: return {Kind::Full, file, error.what()};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return {Kind::Damaged, file, error.what()};
        case SQLITE_READONLY:
        case SQLITE_PERM: return {Kind::NotWritable, file, error.what()};
        default: return {Kind::Unreadable, file, error.what()};
    }
}

SaveProblem SaveProblem::Of(const std::filesystem::filesystem_error& error) {
    return {Kind::NotWritable, error.path1().string(), error.what()};
}

std::optional<SaveProblem> SaveProblem::Within(const std::exception& error) {
    if (const auto* problem = dynamic_cast<const SaveProblem*>(&error)) return *problem;
    if (const auto* inFile = dynamic_cast<const SQLite::Exception*>(&error)) return Of(*inFile);
    // The content is read through the file system too; only the data folder holds the save.
    const auto* inFolder = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    if (inFolder && inFolder->path1().string().starts_with(engine::Paths::Data())) return Of(*inFolder);
    return std::nullopt;
}
