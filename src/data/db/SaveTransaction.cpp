#include "data/db/SaveTransaction.h"

#include <sqlite3.h>

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"
#include "framework/core/Singleton.h"
#include "framework/storage/LocalStorage.h"
#include "framework/storage/SqlConnection.h"

namespace {

// The local store's file, as the save file's connection has it attached.
constexpr const char* kStoreSchema = "cache";

struct SaveFile : Kestrel::Singleton<SaveFile> {
    std::unique_ptr<Kestrel::SqlConnection> connection;
    int depth = 0;
    // An error has left an inner operation of the one that is open.
    bool poisoned = false;
    std::function<void()> reload;
};

void Logged(const auto& step) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
}

void ReadFilesAgain() {
    if (const auto& reload = SaveFile::Instance().reload) Logged(reload);
}

// Both files at once, whatever fails on the way: this runs only when something has failed already.
void TakeBack() {
    SaveFile::Instance().poisoned = false;
    Logged([] { SaveFileConnection().Rollback(); });
    Kestrel::LocalStorage::Leave();
    ReadFilesAgain();
}

[[noreturn]] void FailAfterInnerError() {
    throw Kestrel::SqlFileError(SaveFileConnection().Path(),
                                "a write of this operation failed, so none of it is saved", SQLITE_ABORT);
}

}  // namespace

Kestrel::SqlConnection& SaveFileConnection() {
    auto& connection = SaveFile::Instance().connection;
    if (!connection) {
        const std::string path = engine::Paths::Data() + "/" + kSaveFileName;
        engine::Log::Info("{}", engine::Paths::Data());
        engine::Log::Info("db_connection_string{}", path);
        connection = std::make_unique<Kestrel::SqlConnection>(path);
    }
    return *connection;
}

void CloseSaveFile() { SaveFile::Instance().connection.reset(); }

void SaveTransaction::OnTakeBack(std::function<void()> reload) {
    // Removing it must not make the save file's state anew while the run is being taken down.
    if (SaveFile* file = reload ? &SaveFile::Instance() : engine::Registry::Find<SaveFile>()) {
        file->reload = std::move(reload);
    }
}

SaveTransaction::SaveTransaction() : errorsOnTheWay(std::uncaught_exceptions()) {
    SaveFile& file = SaveFile::Instance();
    if (file.depth > 0) {
        if (file.poisoned) FailAfterInnerError();
        ++file.depth;
        return;
    }
    Kestrel::SqlConnection& connection = SaveFileConnection();
    // Attached at the first operation, outside its transaction as SQLite requires, and only once the store
    // has opened its own file: an attach would make a missing one without the store's tables.
    if (!connection.Attached(kStoreSchema)) connection.Attach(Kestrel::LocalStorage::Path(), kStoreSchema);
    // Deferred: the store's own connection holds no lock to wait for, as it has no transaction and resets
    // every statement after use.
    connection.Execute("BEGIN");
    Kestrel::LocalStorage::Join(connection, kStoreSchema);
    file.depth = 1;
}

SaveTransaction::~SaveTransaction() noexcept(false) {
    if (open) End(std::uncaught_exceptions() > errorsOnTheWay);
}

void SaveTransaction::Commit() { End(false); }

void SaveTransaction::End(bool failed) {
    open = false;
    SaveFile& file = SaveFile::Instance();
    file.poisoned = file.poisoned || failed;
    if (--file.depth > 0) return;
    if (file.poisoned) {
        TakeBack();
        if (!failed) FailAfterInnerError();
        return;
    }
    try {
        SaveFileConnection().Execute("COMMIT");
    } catch (...) {
        TakeBack();
        throw;
    }
    Kestrel::LocalStorage::Leave();
}
