#pragma once

namespace Kestrel {
class SqlConnection;
}

inline constexpr const char* kSaveFileName = "pelzora_db.db";

// The save file's one connection. Every table shares it, so that an operation can write several tables at
// once.
Kestrel::SqlConnection& SaveFileConnection();
void CloseSaveFile();

// Holds an operation's writes to the save file and to the local store until the operation ends, so that a
// kill keeps all of them or none. The save file is committed first: a kill between the two commits leaves
// what was paid for given, and loses at most what the local store notes of it, such as a stock sold or a task
// counted. An error on the way takes all of it back. Operations nest, and only the outermost one commits.
class SaveTransaction {
public:
    SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;
    // Throws when a commit fails, unless an error is already on its way.
    ~SaveTransaction() noexcept(false);

private:
    int errorsOnTheWay;
};
