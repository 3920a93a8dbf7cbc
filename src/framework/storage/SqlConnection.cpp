#include "framework/storage/SqlConnection.h"

#include <sqlite3.h>

namespace Kestrel {

SqlConnection::SqlConnection(std::string file) : path(std::move(file)), database(Open(path)) {}

SQLite::Database SqlConnection::Open(const std::string& path) {
    try {
        return SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception& error) {
        throw InFile(path, error);
    }
}

SqlConnection::Prepared& SqlConnection::Prepare(const std::string& sql) {
    if (const auto found = statements.find(sql); found != statements.end()) return found->second;
    SQLite::Statement statement(database, sql);
    // The library keeps its own handle to itself, so a second one of the same text tells what it does.
    sqlite3_stmt* probe = nullptr;
    sqlite3_prepare_v2(database.getHandle(), sql.c_str(), -1, &probe, nullptr);
    // A setting is no write of the player's.
    const bool writes = probe && !sqlite3_stmt_readonly(probe) && !sql.starts_with("PRAGMA");
    sqlite3_finalize(probe);
    return statements.emplace(sql, Prepared{std::move(statement), writes}).first->second;
}

void SqlConnection::Rollback() {
    if (!sqlite3_get_autocommit(database.getHandle())) Execute("ROLLBACK");
}

void SqlConnection::WriteOut() {
    if (const int failure = sqlite3_db_cacheflush(database.getHandle()); failure != SQLITE_OK) {
        throw InFile(path, SQLite::Exception(sqlite3_errstr(failure), failure));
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
