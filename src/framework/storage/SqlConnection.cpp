#include "framework/storage/SqlConnection.h"

#include <fmt/format.h>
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

namespace {

// Notes the schema of the first table that a statement being prepared inserts into, updates or deletes from.
int NoteWrittenSchema(void* written, int action, const char*, const char*, const char* schema, const char*) {
    auto& name = *static_cast<std::string*>(written);
    const bool changes = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
    if (changes && schema && name.empty()) name = schema;
    return SQLITE_OK;
}

}  // namespace

SqlConnection::Prepared& SqlConnection::Prepare(const std::string& sql) {
    if (const auto found = statements.find(sql); found != statements.end()) return found->second;
    SQLite::Statement statement(database, sql);
    // The library keeps its own handle to itself, so a second one of the same text tells what it does.
    std::string schema;
    sqlite3_set_authorizer(database.getHandle(), NoteWrittenSchema, &schema);
    sqlite3_stmt* probe = nullptr;
    sqlite3_prepare_v2(database.getHandle(), sql.c_str(), -1, &probe, nullptr);
    sqlite3_set_authorizer(database.getHandle(), nullptr, nullptr);
    // A setting is no write of the player's.
    const bool writes = probe && !sqlite3_stmt_readonly(probe) && !sql.starts_with("PRAGMA");
    sqlite3_finalize(probe);
    const auto other = attached.find(schema);
    Prepared prepared{std::move(statement), writes, other == attached.end() ? path : other->second};
    return statements.emplace(sql, std::move(prepared)).first->second;
}

void SqlConnection::Attach(const std::string& file, const std::string& schema) {
    // This file's schema is read first, so that its own damage is told as its own and not the attached one's.
    Execute("SELECT count(*) FROM main.sqlite_master");
    try {
        Execute(fmt::format("ATTACH DATABASE ? AS {}", schema), file);
        attached.emplace(schema, file);
        // SQLite leaves a file out of a commit across files when it is never synced or its journal is no
        // file of its own, and commits it alone.
        Execute(fmt::format("PRAGMA {}.synchronous=NORMAL", schema));
        std::string mode;
        ForEachRow(fmt::format("PRAGMA {}.journal_mode=TRUNCATE", schema),
                   [&](SQLite::Statement& row) { mode = row.getColumn(0).getString(); });
        if (mode != "truncate") {
            throw SQLite::Exception(fmt::format("its journal cannot be a file (it is \"{}\")", mode),
                                    SQLITE_ERROR);
        }
    } catch (const SQLite::Exception& error) {
        // Detached again, so that the next operation tries it anew rather than commit without it.
        if (attached.erase(schema) > 0) {
            try {
                Execute(fmt::format("DETACH DATABASE {}", schema));
            } catch (const SQLite::Exception&) {
                // The error that made it fail is the one to tell.
            }
        }
        // Statements fail naming this connection's file; the failure is the attached one's.
        const std::string what = error.what();
        const std::string ours = path + ": ";
        throw SqlFileError(file, what.starts_with(ours) ? what.substr(ours.size()) : what,
                           error.getErrorCode());
    }
}

void SqlConnection::Rollback() {
    if (!sqlite3_get_autocommit(database.getHandle())) Execute("ROLLBACK");
}

bool SqlConnection::IsSound(const std::string& schema) {
    bool sound = false;
    ForEachRow(fmt::format("PRAGMA {}.quick_check(1)", schema),
               [&](SQLite::Statement& row) { sound = row.getColumn(0).getString() == "ok"; });
    return sound;
}

SqlFileError SqlConnection::InFile(const std::string& path, const SQLite::Exception& error) {
    return SqlFileError(path, error.what(), error.getErrorCode());
}

}  // namespace Kestrel
