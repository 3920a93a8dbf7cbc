/*
 * Makes a chosen write fail at one of two places: in a hook that runs before a statement, or in an
 * SQLite file system that wraps the default one. Both ask Strikes, which counts writes of the
 * planned layer and picks the one to fail. The plan is shared by the whole process, because SQLite
 * and the hook call plain functions that carry no object. The constructor puts both in place and
 * the destructor takes them out; FailAt starts a count in between.
 */
#include "support/data/FailingWrites.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "framework/storage/SqlConnection.h"

namespace {

// With nth at 3, the first two writes pass, the third fails, and a fourth passes while still being
// counted. With nth at 0 nothing fails, since the count is at least 1 when compared.
struct Plan {
    bool counting = false;
    FailingWrites::Layer layer = FailingWrites::Layer::Statement;
    FailingWrites::Fault fault = FailingWrites::Fault::Full;
    int nth = 0;
    int count = 0;
    std::string struck;
};

Plan plan;

int CodeOf(FailingWrites::Fault fault, FailingWrites::Layer layer) {
    switch (fault) {
        case FailingWrites::Fault::Full: return SQLITE_FULL;
        case FailingWrites::Fault::ReadOnly: return SQLITE_READONLY;
        case FailingWrites::Fault::IoError: break;
    }
    // Only the I/O error differs by layer: the disk reports the extended code, a statement the
    // general one.
    return layer == FailingWrites::Layer::Disk ? SQLITE_IOERR_WRITE : SQLITE_IOERR;
}

// True when this write is the one to fail.
bool Strikes(FailingWrites::Layer layer, const char* file) {
    // Writes of the other layer are not counted, so nth refers to one layer alone.
    if (!plan.counting || plan.layer != layer) return false;
    if (++plan.count != plan.nth) return false;
    // SQLite opens temporary files without a name, so a struck write may leave this empty.
    plan.struck = file ? file : "";
    return true;
}

// The disk: a file of the real default file system, with its writes counted.
struct File {
    // Must stay the first member: SQLite sees only this part, and the casts below rely on both
    // having the same address.
    sqlite3_file base;
    sqlite3_file* real;
    // Not copied; SQLite keeps the name valid until the file is closed.
    const char* name;
};

// Null until Install has run, which also marks that it need not run again.
sqlite3_vfs* real = nullptr;
// SQLite keeps a pointer to this while it is registered, so it has to outlive every registration.
sqlite3_vfs faulty;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// SQLITE_OK is zero, so the callers' if lets a write through unless it was struck. The real file
// is not touched by a write that fails.
int Fail(sqlite3_file* file) {
    return Strikes(FailingWrites::Layer::Disk, reinterpret_cast<File*>(file)->name)
               ? CodeOf(plan.fault, FailingWrites::Layer::Disk)
               : SQLITE_OK;
}

// Writes, truncations and syncs may fail; the other calls pass straight on, each with the real
// file in place of the wrapper. Version 3 tells SQLite that the shared memory and fetch entries
// are present.
const sqlite3_io_methods methods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    .xRead =
        [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
        },
    .xWrite =
        [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
            if (const int failure = Fail(file)) return failure;
            return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            if (const int failure = Fail(file)) return failure;
            return Real(file)->pMethods->xTruncate(Real(file), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            if (const int failure = Fail(file)) return failure;
            return Real(file)->pMethods->xSync(Real(file), flags);
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* out) { return Real(file)->pMethods->xCheckReservedLock(Real(file), out); },
    .xFileControl = [](sqlite3_file* file, int op,
                       void* arg) { return Real(file)->pMethods->xFileControl(Real(file), op, arg); },
    .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** out) {
            return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int n,
                   int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** out) { return Real(file)->pMethods->xFetch(Real(file), offset, amount, out); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return Real(file)->pMethods->xUnfetch(Real(file), offset, page); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    // The real file lives directly behind the wrapper, in the same block that SQLite allocates
    // from szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->name = name;
    const int result = real->xOpen(real, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open too if the methods are set, so they are set only
    // when the real file has its own.
    file->base.pMethods = file->real->pMethods ? &methods : nullptr;
    return result;
}

void Install() {
    // Has to be looked up before the wrapper is registered as the default, or the wrapper would
    // find itself and call itself without end.
    real = sqlite3_vfs_find(nullptr);
    faulty = *real;
    faulty.zName = "failing-writes";
    faulty.pNext = nullptr;
    // Room for both: if File takes 24 bytes, a real file of 120 needs 144.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.xOpen = Open;
    // The rest call the real one with itself, as it expects.
    faulty.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return real->xDelete(real, name, sync); };
    faulty.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return real->xAccess(real, name, flags, out);
    };
    faulty.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return real->xFullPathname(real, name, size, out);
    };
    faulty.xDlOpen = [](sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); };
    faulty.xDlError = [](sqlite3_vfs*, int size, char* out) { real->xDlError(real, size, out); };
    faulty.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return real->xDlSym(real, library, symbol);
    };
    faulty.xDlClose = [](sqlite3_vfs*, void* library) { real->xDlClose(real, library); };
    faulty.xRandomness = [](sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); };
    faulty.xSleep = [](sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); };
    faulty.xCurrentTime = [](sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); };
    faulty.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
        return real->xGetLastError(real, size, out);
    };
    faulty.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
        return real->xCurrentTimeInt64(real, out);
    };
    // These belong to version 3 of the interface. Version 2 below keeps SQLite from looking at
    // them, yet covers xCurrentTimeInt64.
    faulty.xSetSystemCall = nullptr;
    faulty.xGetSystemCall = nullptr;
    faulty.xNextSystemCall = nullptr;
    faulty.iVersion = 2;
}

}  // namespace

FailingWrites::FailingWrites() {
    if (!real) Install();
    // Becomes the default, so it serves connections opened from now on without a named file
    // system; those already open keep the one they have.
    sqlite3_vfs_register(&faulty, 1);
    Kestrel::SqlConnection::beforeWrite = [](const std::string& path) {
        if (Strikes(Layer::Statement, path.c_str())) {
            // Thrown before the statement runs, with the same kind of exception and code that a
            // real failure gives the caller.
            throw SQLite::Exception(
                std::string("failed on purpose: ") + sqlite3_errstr(CodeOf(plan.fault, plan.layer)),
                CodeOf(plan.fault, plan.layer));
        }
    };
}

FailingWrites::~FailingWrites() {
    Stop();
    Kestrel::SqlConnection::beforeWrite = nullptr;
    sqlite3_vfs_unregister(&faulty);
    // Makes the real file system the default again for later connections.
    sqlite3_vfs_register(real, 1);
}

void FailingWrites::FailAt(int nth, Layer layer, Fault fault) {
    // Assigning a whole new plan also sets the count back to 0 and clears the struck file.
    plan = {.counting = true, .layer = layer, .fault = fault, .nth = nth};
}

// The count and the struck file stay readable until the next FailAt.
void FailingWrites::Stop() { plan.counting = false; }

int FailingWrites::Count() const { return plan.count; }

const std::string& FailingWrites::Struck() const { return plan.struck; }

const char* FailingWrites::Name(Fault fault) {
    switch (fault) {
        case Fault::Full: return "a full disk";
        case Fault::IoError: return "an I/O error";
        case Fault::ReadOnly: return "a read-only file";
    }
    return "";
}

const char* FailingWrites::Name(Layer layer) {
    return layer == Layer::Statement ? "statement" : "disk write";
}
