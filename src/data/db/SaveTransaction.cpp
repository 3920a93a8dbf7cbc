#include "data/db/SaveTransaction.h"

#include <sqlite3.h>

#include <exception>
#include <memory>
#include <utility>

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
    // The open operation began before the save file was opened, and has the local store alone.
    bool storeAlone = false;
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
    SaveFile& file = SaveFile::Instance();
    file.poisoned = false;
    if (std::exchange(file.storeAlone, false)) {
        Logged([] { Kestrel::LocalStorage::Rollback(); });
    } else {
        Logged([] { SaveFileConnection().Rollback(); });
        Kestrel::LocalStorage::Leave();
    }
    ReadFilesAgain();
}

std::string SavePath() { return engine::Paths::Data() + "/" + kSaveFileName; }

[[noreturn]] void FailAfterInnerError() {
    throw Kestrel::SqlFileError(SavePath(), "a write of this operation failed, so none of it is saved",
                                SQLITE_ABORT);
}

}  // namespace

Kestrel::SqlConnection& SaveFileConnection() {
    SaveFile& file = SaveFile::Instance();
    auto& connection = file.connection;
    if (!connection) {
        // Its writes could not belong to the operation, which commits the local store alone.
        if (file.storeAlone)
            engine::Fail("The save file is opened inside an operation that began without it");
        const std::string path = SavePath();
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
    // Until the start checks or the login have opened the save file, nothing can write it: the title's
    // operations keep to the local store, and neither read a save file that may be damaged nor make one.
    if (!file.connection) {
        Kestrel::LocalStorage::Begin();
        file.storeAlone = true;
        file.depth = 1;
        return;
    }
    Kestrel::SqlConnection& connection = *file.connection;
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
        if (file.storeAlone) {
            Kestrel::LocalStorage::Commit();
        } else {
            SaveFileConnection().Execute("COMMIT");
        }
    } catch (...) {
        TakeBack();
        throw;
    }
    if (!std::exchange(file.storeAlone, false)) Kestrel::LocalStorage::Leave();
}
