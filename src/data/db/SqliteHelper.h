#pragma once

#include <memory>
#include <string>

#include <sqlite3.h>

#include "data/db/DataBase.h"
#include "data/db/SaveTransaction.h"
#include "data/db/SavedNumbers.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/core/Singleton.h"
#include "framework/storage/SqlConnection.h"

// The base of a table in the save file. All tables share one connection, and rows move in and out of
// statements by their fields' names. A statement commits by itself unless a SaveTransaction holds it, and a
// failure reaches the caller.
template <class T>
class SqliteHelper : public DataBase<T> {
public:
    using typename DataBase<T>::Row;
    using typename DataBase<T>::Rows;

    static constexpr const char* database_name = kSaveFileName;

    // Opens the connection when it is not open.
    Kestrel::SqlConnection& getConnection() { return SaveFileConnection(); }

    void close() { CloseSaveFile(); }

protected:
    static constexpr const char* MeridaneTag = "Meridane: LocationDb:\t";

    // Creates the table whenever it is absent, so that a first login cut short can be finished later.
    SqliteHelper(const char* tableName, const char* columns) : table(tableName) {
        getConnection().Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table, columns));
    }

    // In the statement, ":name" stands for the row's field of that name, and ":now" for the device's time.
    // Gives the number of rows changed.
    int Write(const std::string& sql, const T& row) {
        // A write of its own, or a part of the operation that holds one, which fails with it.
        const SaveTransaction write;
        return getConnection().With(sql, [&](SQLite::Statement& statement) {
            const auto bindIfUsed = [&](const std::string& name, const auto& value) {
                if (const int index = statement.getIndex((":" + name).c_str())) Bind(statement, index, value);
            };
            engine::ForEachField(row, bindIfUsed);
            bindIfUsed("now", UtcTime::Now());
            return statement.exec();
        });
    }

    // A write to a row that memory holds: without it the file has lost the row, or taken it back, and the
    // operation must not go on as though it were saved.
    void Update(const std::string& sql, const T& row) {
        const SaveTransaction write;
        if (Write(sql, row) == 0) {
            throw Kestrel::SqlFileError(getConnection().Path(),
                                        fmt::format("{} has no row to change for: {}", table, sql),
                                        SQLITE_NOTFOUND);
        }
    }

    // The rows that meet the condition, oldest first.
    template <class... Values>
    std::vector<T> Select(const char* condition, const Values&... values) {
        std::vector<T> rows;
        const auto readRow = [&](SQLite::Statement& result) {
            const std::int64_t rowid = result.getColumn(0).getInt64();
            engine::ForEachField(rows.emplace_back(), [&](const char* name, auto& field) {
                Read(result.getColumn(name), field, name, rowid);
            });
        };
        getConnection().ForEachRow(
            fmt::format("SELECT rowid AS savedRow, * FROM {} WHERE {} ORDER BY rowid", table, condition),
            readRow, values...);
        return rows;
    }

    // Where a number of this table that a rule counts with was read from.
    SavedNumbers::Cell CellOf(std::string_view column, std::int64_t row) {
        return {getConnection().Path(), table, column, row};
    }

    template <class... Values>
    Row SelectFirst(const char* condition, const Values&... values) {
        std::vector<T> rows = Select(condition, values...);
        return rows.empty() ? Row() : std::move(rows.front());
    }

    Rows SelectByKey(const char* condition, const std::string& key) {
        engine::Log::Info("{}Getting Location: {}", MeridaneTag, key);
        return Select(condition, key);
    }

    void DeleteByKey(const char* condition, const std::string& key) {
        engine::Log::Info("{}Deleting Location: {}", MeridaneTag, key);
        const SaveTransaction write;
        getConnection().Execute(fmt::format("DELETE FROM {} WHERE {}", table, condition), key);
    }

    static Rows NoneIfEmpty(std::vector<T> rows) { return rows.empty() ? Rows() : std::move(rows); }

private:
    static void Bind(SQLite::Statement& statement, int index, const auto& value) {
        statement.bind(index, value);
    }
    static void Bind(SQLite::Statement& statement, int index, const UtcTime& time) {
        statement.bind(index, time.ToText());
    }

    void Read(const SQLite::Column& column, int& field, const char* name, std::int64_t row) {
        const std::optional<SavedNumbers::Range> range = SavedNumbers::RangeOf(table, name);
        field = range ? SavedNumbers::Read(column, *range, CellOf(name, row)) : column.getInt();
    }
    static void Read(const SQLite::Column& column, std::string& field, const char*, std::int64_t) {
        field = column.getString();
    }
    static void Read(const SQLite::Column& column, UtcTime& field, const char*, std::int64_t) {
        field = UtcTime::Parse(column.getString());
    }

    const char* table;
};
