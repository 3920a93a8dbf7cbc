#pragma once

#include <functional>

namespace Kestrel {
class SqlConnection;
}

inline constexpr const char* kSaveFileName = "pelzora_db.db";

// The save file's one connection. Every table shares it, so that an operation can write several tables at
// once.
Kestrel::SqlConnection& SaveFileConnection();
void CloseSaveFile();

// Holds an operation's writes to the save file and to the local store until the operation ends, so that a
// kill keeps all of them or none. An error on the way takes all of it back, and then the managers read what
// they hold of the files again, so that memory never runs ahead of what is saved.
//
// Operations nest, and only the outermost one commits. An error that leaves an inner one poisons the outer
// one: it takes everything back at its end, even when the error was caught on the way, and each write that it
// attempts after the error fails at once.
//
// The save file's connection has the local store's file attached, and the store reads and writes through it
// while an operation is open, so that the one commit at its end keeps both files' writes or neither: SQLite
// commits attached files together through a journal of journals beside the save file. An operation that
// begins before anything has opened the save file, as the title's do, has the local store alone.
class SaveTransaction {
public:
    SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;
    // Commits unless `Commit` has; throws when the commit fails, unless an error is already on its way.
    ~SaveTransaction() noexcept(false);

    // Ends the operation here rather than at the end of the scope, for what must follow only a commit.
    void Commit();

    // Called after every take-back, to read again what memory holds of the files. One at a time; an empty
    // function removes it.
    static void OnTakeBack(std::function<void()> reload);

private:
    void End(bool failed);

    int errorsOnTheWay;
    bool open = true;
};
