#include "framework/storage/SqlLiteCache.h"

#include <sqlite3.h>

#include <filesystem>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/storage/SqlConnection.h"

namespace Kestrel::SqlLite {
namespace {

namespace Log = engine::Log;

struct Table {
    const char* name;
    const char* create;
    const char* index;
};

constexpr Table kTables[] = {
    {"recordindextabel",
     "CREATE TABLE recordindextabel(\n"
     "id    INTEGER PRIMARY KEY ASC AUTOINCREMENT NOT NULL UNIQUE,\n"
     "name  STRING  NOT NULL\n"
     ");",
     "CREATE UNIQUE INDEX idx_names ON recordindextabel (name ASC);"},
    {"RecordSets",
     "CREATE TABLE RecordSets(\n"
     "recordid INTEGER REFERENCES recordindextabel (id) ON DELETE CASCADE ON UPDATE CASCADE,\n"
     "timestamp INTEGER NOT NULL,\n"
     "data BLOB ,\n"
     "lastmodified INTEGER);",
     "CREATE UNIQUE INDEX idx_recordid ON RecordSets (recordid ASC);"},
};

// Speed comes first: nothing waits for the disk. The journal is a file all the same, because one in memory
// dies with a game that is killed between two pages of a write, and leaves the database corrupt for good.
constexpr const char* kSettings[] = {"PRAGMA synchronous=OFF", "PRAGMA count_changes=OFF",
                                     "PRAGMA journal_mode=TRUNCATE", "PRAGMA temp_store=MEMORY"};

constexpr int kDeleteRetries = 5;
constexpr std::chrono::milliseconds kDeletePause{100};

// True when the table had to be made.
bool CreateIfAbsent(SqlConnection& connection, const Table& table) {
    bool exists = false;
    connection.ForEachRow(fmt::format("PRAGMA table_info({})", table.name), [&](auto&) { exists = true; });
    if (exists) return false;
    // Together or not at all: without its unique index, a replace would add a second record.
    SQLite::Transaction transaction(connection.Database());
    connection.Execute(table.create);
    connection.Execute(table.index);
    transaction.commit();
    return true;
}

std::int32_t LocalWallClockSeconds() {
    const std::int64_t now = engine::Clock::NowMs();
    return static_cast<std::int32_t>(now / 1000 + engine::Clock::UtcOffsetSeconds(now));
}

CacheItem ReadRecord(SQLite::Statement& row) {
    const SQLite::Column data = row.getColumn(0);
    const auto* bytes = static_cast<const std::uint8_t*>(data.getBlob());
    CacheItem item{.Data = Bytes(bytes, bytes + data.getBytes()),
                   .AddedToCacheTicksUtc = row.getColumn(1).getInt64()};
    if (!row.isColumnNull(2)) item.LastModified = UnixTimestampUtils::From(row.getColumn(2).getInt());
    return item;
}

}  // namespace

SqlLiteCache::SqlLiteCache(std::optional<std::uint32_t> recordItemMax, std::string dbName)
    : _maxCacheSize(recordItemMax.value_or(kDefaultMaxCacheSize)), _dbName(std::move(dbName)) {
    Init();
}

SqlLiteCache::~SqlLiteCache() = default;

void SqlLiteCache::Init() {
    const std::string folder = engine::Paths::Data() + "/cache";
    std::filesystem::create_directories(folder);
    _dbPath = folder + "/" + _dbName;
    const bool isNewFile = !std::filesystem::exists(_dbPath);
    _sqlite = std::make_unique<SqlConnection>(_dbPath);

    bool made = false;
    try {
        for (const Table& table : kTables) made = CreateIfAbsent(*_sqlite, table) || made;
    } catch (const SqlFileError&) {
        throw;
    } catch (const SQLite::Exception& error) {
        // The transaction's own failure, such as a full disk, names no file.
        throw SqlFileError(_dbPath, error.what(), error.getErrorCode());
    }
    // A file that was there already has lost what the tables held, unless a first start was cut short.
    _tablesMadeAnew = made && !isNewFile;
    for (const char* setting : kSettings) {
        try {
            _sqlite->Execute(setting);
        } catch (const SQLite::Exception& error) {
            Log::Error("{}: {}", setting, error.what());
        }
    }
}

SqlConnection& SqlLiteCache::Connection() {
    if (_joined) return *_joined;
    if (!_sqlite) engine::Fail("{} has been cleared", _dbPath);
    return *_sqlite;
}

std::string SqlLiteCache::Sql(const char* text) const { return fmt::format(fmt::runtime(text), _schema); }

void SqlLiteCache::Join(SqlConnection& shared, std::string schema) {
    _joined = &shared;
    _schema = std::move(schema);
}

void SqlLiteCache::Leave() {
    _joined = nullptr;
    _schema = "main";
}

bool SqlLiteCache::Add(const std::string& name, const CacheItem& cacheItem, bool replaceIfExists) {
    const std::optional<int> known = GetRecordID(name);
    // A name outlives its pruned record, so knowing the name is not enough to refuse.
    if (known && !replaceIfExists && HasRecord(*known)) return false;

    insert(known ? *known : insertIndexTable(name), cacheItem.Data);

    if (!replaceIfExists) ++_pruneCacheCounter;
    if (_pruneCacheCounter % PruneCacheDelta == 0) {
        _pruneCacheCounter = 0;
        Prune();
    }
    return true;
}

// A record that cannot be read is not one that is absent: the failure goes on to the caller, naming the file.
std::optional<CacheItem> SqlLiteCache::GetItem(const std::string& id) {
    std::optional<CacheItem> item;
    Connection().ForEachRow(
        Sql("SELECT data, timestamp, lastmodified FROM {0}.RecordSets"
            " WHERE recordid = (SELECT id FROM {0}.recordindextabel WHERE name = ?) LIMIT 1"),
        [&](auto& row) { item = ReadRecord(row); }, id);
    return item;
}

bool SqlLiteCache::IsSound() { return Connection().IsSound(_schema); }

void SqlLiteCache::Delete(const std::string& id) {
    Connection().Execute(Sql("DELETE FROM {0}.recordindextabel WHERE name = ?"), id);
}

void SqlLiteCache::Clear() {
    if (!_sqlite) return;
    _sqlite.reset();
    Log::Info("deleting {}", _dbPath);
    for (int attempt = 0; attempt < kDeleteRetries; ++attempt) {
        std::error_code failure;
        std::filesystem::remove(_dbPath, failure);
        if (!failure) return;
        std::this_thread::sleep_for(kDeletePause);
    }
    std::filesystem::remove(_dbPath);
}

void SqlLiteCache::ReInit() {
    Clear();
    Init();
}

std::int64_t SqlLiteCache::RecordCount() {
    std::int64_t count = 0;
    Connection().ForEachRow(Sql("SELECT COUNT(recordid) FROM {0}.RecordSets"),
                            [&](auto& row) { count = row.getColumn(0).getInt64(); });
    return count;
}

bool SqlLiteCache::AnyRecordEndingWith(const std::string& suffix) {
    bool found = false;
    Connection().ForEachRow(
        Sql("SELECT 1 FROM {0}.recordindextabel JOIN {0}.RecordSets ON recordid = id"
            " WHERE substr(name, -?) = ? LIMIT 1"),
        [&](auto&) { found = true; }, static_cast<int>(suffix.size()), suffix);
    return found;
}

void SqlLiteCache::Execute(const std::string& sql) { Connection().Execute(sql); }

void SqlLiteCache::Rollback() { Connection().Rollback(); }

void SqlLiteCache::GetDebugMessage() {
    const auto logStatement = [](unsigned, void*, void*, void* sql) {
        Log::Info("{}", static_cast<const char*>(sql));
        return 0;
    };
    sqlite3_trace_v2(Connection().Database().getHandle(), SQLITE_TRACE_STMT, logStatement, nullptr);
}

std::optional<int> SqlLiteCache::GetRecordID(const std::string& recordName) {
    std::optional<int> id;
    Connection().ForEachRow(
        Sql("SELECT id FROM {0}.recordindextabel WHERE name = ? LIMIT 1"),
        [&](auto& row) { id = row.getColumn(0).getInt(); }, recordName);
    return id;
}

bool SqlLiteCache::HasRecord(int id) {
    bool found = false;
    Connection().ForEachRow(
        Sql("SELECT 1 FROM {0}.RecordSets WHERE recordid = ?"), [&](auto&) { found = true; }, id);
    return found;
}

// A name that cannot be stored fails the write that needs it, and so the operation that writes.
int SqlLiteCache::insertIndexTable(const std::string& name) {
    const int rows = Connection().Execute(Sql("INSERT INTO {0}.recordindextabel (name) VALUES (?)"), name);
    if (rows != 1) engine::Fail("tileset [{}] was not inserted, rows affected:{}", name, rows);
    return static_cast<int>(Connection().Database().getLastInsertRowid());
}

void SqlLiteCache::insert(int id, const Bytes& data) {
    const int rows = Connection().With(Sql("INSERT OR REPLACE INTO {0}.RecordSets (recordid, timestamp, "
                                           "data, lastmodified) VALUES (?, ?, ?, 0)"),
                                       [&](SQLite::Statement& statement) {
                                           statement.bind(1, id);
                                           statement.bind(2, LocalWallClockSeconds());
                                           statement.bind(3, data.data(), static_cast<int>(data.size()));
                                           return statement.exec();
                                       });
    if (rows != 1) engine::Fail("Insert data Failed!");
}

// A failure reaches the write that pruned: after a full disk, SQLite may have ended its transaction.
void SqlLiteCache::Prune() {
    const std::int64_t surplus = RecordCount() - _maxCacheSize;
    if (surplus <= 0) return;
    Connection().Execute(Sql("DELETE FROM {0}.RecordSets WHERE rowid IN "
                             "( SELECT rowid FROM {0}.RecordSets ORDER BY timestamp ASC LIMIT ? );"),
                         surplus);
}

}  // namespace Kestrel::SqlLite
