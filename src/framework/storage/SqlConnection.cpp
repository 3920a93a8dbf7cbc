#include "framework/storage/SqlConnection.h"

namespace Kestrel {

SqlConnection::SqlConnection(std::string file) : path(std::move(file)), database(Open(path)) {}

SQLite::Database SqlConnection::Open(const std::string& path) {
    try {
        return SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception& error) {
        throw InFile(path, error);
    }
}

bool SqlConnection::IsSound() {
    bool sound = false;
    ForEachRow("PRAGMA quick_check(1)",
               [&](SQLite::Statement& row) { sound = row.getColumn(0).getString() == "ok"; });
    return sound;
}

SqlFileError SqlConnection::InFile(const std::string& path, const SQLite::Exception& error) {
    return SqlFileError(path, error.what(), error.getErrorCode());
}

}  // namespace Kestrel
