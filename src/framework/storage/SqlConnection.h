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
// that it raises names the file. Other files can be attached to it under schema names of their own, so that
// one commit keeps or loses the writes to all of them together.
class SqlConnection {
public:
    explicit SqlConnection(std::string path);

    SQLite::Database& Database() { return database; }
    const std::string& Path() const { return path; }

    // Attaches the file under `schema`, with its journal a file of its own beside it, as atomic commits
    // across files need. Throws, naming that file, when it cannot be attached.
    void Attach(const std::string& file, const std::string& schema);
    bool Attached(const std::string& schema) const { return attached.contains(schema); }

    // Called with the path of the file it writes before each statement that may change one. It lets a test
    // fail a write as a full disk, a failed device or a read-only file would, by throwing.
    static inline std::function<void(const std::string& path)> beforeWrite;

    // Hands the prepared statement to `use`, and resets it afterwards so that it holds no lock on the file.
    template <class Use>
    auto With(const std::string& sql, Use use) {
        try {
            Prepared& prepared = Prepare(sql);
            if (beforeWrite && prepared.writes) beforeWrite(prepared.file);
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

    // Reads every page of the file attached as `schema`: false when some of it does not hold together.
    bool IsSound(const std::string& schema = "main");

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
        // It may change what a file holds: BEGIN, COMMIT, settings and the like do not count.
        bool writes;
        // The file that it changes.
        std::string file;
    };
    Prepared& Prepare(const std::string& sql);
    static SQLite::Database Open(const std::string& path);
    static SqlFileError InFile(const std::string& path, const SQLite::Exception& error);

    std::string path;
    SQLite::Database database;
    std::unordered_map<std::string, Prepared> statements;
    // The attached files' paths, by schema name.
    std::unordered_map<std::string, std::string> attached;
};

}  // namespace Kestrel
