/*
 * Sorts failures of SQLite and of the file system into the kinds of save problem that a player is
 * told of, and keeps the original message for the log or the caller.
 */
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
    // The low byte of an SQLite result code is its primary code, so extended codes join their
    // family: SQLITE_READONLY_DBMOVED, 1032, gives 1032 & 255 = 8, which is SQLITE_READONLY.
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
    // An error raised without a path has an empty path1, and the problem then names no file.
    return {Kind::NotWritable, error.path1().string(), error.what()};
}
