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

// Both files, whatever fails on the way: this runs only when something has failed already.
void TakeBack() {
    SaveFile::Instance().poisoned = false;
    Logged([] { SaveFileConnection().Rollback(); });
    Logged([] { Kestrel::LocalStorage::Rollback(); });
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
    SaveFileConnection().Execute("BEGIN");
    try {
        Kestrel::LocalStorage::Begin();
    } catch (...) {
        Logged([] { SaveFileConnection().Rollback(); });
        throw;
    }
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
        Kestrel::LocalStorage::WriteOut();
        SaveFileConnection().Execute("COMMIT");
    } catch (...) {
        TakeBack();
        throw;
    }
    try {
        Kestrel::LocalStorage::Commit();
    } catch (const std::exception& error) {
        engine::Log::Error("The local store could not note what was saved, and takes its part back: {}",
                           error.what());
        Logged([] { Kestrel::LocalStorage::Rollback(); });
        ReadFilesAgain();
        throw;
    }
}
