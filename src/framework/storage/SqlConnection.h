#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace Kestrel {

// A failure of an SQLite file, or a file that holds what it cannot: it names the file.
struct SqlFileError : SQLite::Exception {
    SqlFileError(std::string file, const std::string& what, int code)
        : SQLite::Exception(file + ": " + what, code), path(std::move(file)) {}
    std::string path;
};

// A connection to an SQLite file, created when missing. It prepares each statement once, and every failure
// that it raises names the file.
class SqlConnection {
public:
    explicit SqlConnection(std::string path);

    SQLite::Database& Database() { return database; }
    const std::string& Path() const { return path; }

    // Called with the file's path before each statement that may change a file. It lets a test fail a write
    // as a full disk, a failed device or a read-only file would, by throwing.
    static inline std::function<void(const std::string& path)> beforeWrite;

    // Hands the prepared statement to `use`, and resets it afterwards so that it holds no lock on the file.
    template <class Use>
    auto With(const std::string& sql, Use use) {
        try {
            Prepared& prepared = Prepare(sql);
            if (beforeWrite && prepared.writes) beforeWrite(path);
            const ResetOnExit held{prepared.statement};
            return use(held.statement);
        } catch (const SQLite::Exception& error) {
            throw InFile(path, error);
        }
    }

    // Runs a statement with its `?` parameters bound in order, and gives the number of rows changed.
    template <class... Values>
    int Execute(const std::string& sql, const Values&... values) {
        return With(sql, [&](SQLite::Statement& statement) {
            BindInOrder(statement, values...);
            while (statement.executeStep()) continue;
            return statement.getChanges();
        });
    }

    // Reads every page of the file: false when some of it does not hold together.
    bool IsSound();

    // Calls `read` with the statement standing on each result row in turn.
    template <class Read, class... Values>
    void ForEachRow(const std::string& sql, Read read, const Values&... values) {
        With(sql, [&](SQLite::Statement& statement) {
            BindInOrder(statement, values...);
            while (statement.executeStep()) read(statement);
        });
    }

    // Takes back the open transaction, if SQLite has not already done so after an error.
    void Rollback();
    // Writes every changed page of the open transaction to the file, so that the commit that follows has
    // nothing left to write that could fail.
    void WriteOut();

private:
    struct ResetOnExit {
        SQLite::Statement& statement;
        ~ResetOnExit() { statement.tryReset(); }
    };

    template <class... Values>
    static void BindInOrder([[maybe_unused]] SQLite::Statement& statement, const Values&... values) {
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
    }

    struct Prepared {
        SQLite::Statement statement;
        // It may change what the file holds: BEGIN, COMMIT, settings and the like do not count.
        bool writes;
    };
    Prepared& Prepare(const std::string& sql);
    static SQLite::Database Open(const std::string& path);
    static SqlFileError InFile(const std::string& path, const SQLite::Exception& error);

    std::string path;
    SQLite::Database database;
    std::unordered_map<std::string, Prepared> statements;
};

}  // namespace Kestrel
