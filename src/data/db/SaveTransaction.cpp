#include "data/db/SaveTransaction.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/core/Singleton.h"
#include "framework/storage/LocalStorage.h"
#include "framework/storage/SqlConnection.h"

namespace {

struct SaveFile : Kestrel::Singleton<SaveFile> {
    std::unique_ptr<Kestrel::SqlConnection> connection;
    int depth = 0;
};

// Both files, whatever fails on the way: this runs only when something has failed already.
void TakeBack() {
    try {
        SaveFileConnection().Execute("ROLLBACK");
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
    try {
        Kestrel::LocalStorage::Rollback();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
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

SaveTransaction::SaveTransaction() : errorsOnTheWay(std::uncaught_exceptions()) {
    if (SaveFile::Instance().depth++ > 0) return;
    try {
        SaveFileConnection().Execute("BEGIN");
    } catch (...) {
        --SaveFile::Instance().depth;
        throw;
    }
    try {
        Kestrel::LocalStorage::Begin();
    } catch (...) {
        --SaveFile::Instance().depth;
        SaveFileConnection().Execute("ROLLBACK");
        throw;
    }
}

SaveTransaction::~SaveTransaction() noexcept(false) {
    if (--SaveFile::Instance().depth > 0) return;
    if (std::uncaught_exceptions() > errorsOnTheWay) {
        TakeBack();
        return;
    }
    try {
        SaveFileConnection().Execute("COMMIT");
    } catch (...) {
        TakeBack();
        throw;
    }
    Kestrel::LocalStorage::Commit();
}
