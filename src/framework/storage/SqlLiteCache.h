#pragma once

#include <memory>

#include "framework/storage/ICache.h"

namespace Kestrel {
class SqlConnection;
}

namespace Kestrel::SqlLite {

// The record cache in an SQLite file under the save folder's "cache". It trades durability for speed.
class SqlLiteCache : public ICache {
public:
    static constexpr std::uint32_t kDefaultMaxCacheSize = 3000;
    // New records between two checks of the limit.
    static constexpr int PruneCacheDelta = 20;

    // Throws, naming the file, when it cannot be opened or is no database.
    SqlLiteCache(std::optional<std::uint32_t> recordItemMax, std::string dbName);
    ~SqlLiteCache() override;

    std::uint32_t MaxCacheSize() const override { return _maxCacheSize; }
    bool Add(const std::string& name, const CacheItem& cacheItem, bool replaceIfExists) override;
    std::optional<CacheItem> GetItem(const std::string& id) override;
    // Closes the store and deletes its file. Only ReInit makes it usable again.
    void Clear() override;
    // Forgets the name. Its data stays in the file, out of reach, until it is pruned.
    void Delete(const std::string& id) override;
    void ReInit() override;

    // True for a name that was ever stored, even if its record has since been pruned.
    bool RecordExistByKey(const std::string& key) { return GetRecordID(key).has_value(); }
    std::int64_t RecordCount();
    // The file was there, but without its tables: what it held is lost.
    bool TablesMadeAnew() const { return _tablesMadeAnew; }
    // True when a record is stored under some name that ends so.
    bool AnyRecordEndingWith(const std::string& suffix);
    // Every page of the file can be read and holds together.
    bool IsSound();
    // Runs a statement of the store's own, such as the beginning or end of a transaction.
    void Execute(const std::string& sql);
    // Takes back the open transaction, when there is one still.
    void Rollback();
    const std::string& Path() const { return _dbPath; }
    // Until Leave, reads and writes go through `shared`, which has the file attached as `schema`, so that
    // they belong to its transaction. The store's own connection holds no lock meanwhile.
    void Join(SqlConnection& shared, std::string schema);
    void Leave();
    // Logs every statement from now on.
    void GetDebugMessage();

private:
    void Init();
    SqlConnection& Connection();
    // The statement with the file's schema name in place of {0}.
    std::string Sql(const char* text) const;
    std::optional<int> GetRecordID(const std::string& recordName);
    bool HasRecord(int id);
    int insertIndexTable(const std::string& name);
    void insert(int id, const Bytes& data);
    void Prune();

    std::uint32_t _maxCacheSize;
    int _pruneCacheCounter = 0;
    std::string _dbName;
    std::string _dbPath;
    std::unique_ptr<SqlConnection> _sqlite;
    SqlConnection* _joined = nullptr;
    std::string _schema = "main";
    bool _tablesMadeAnew = false;
};

}  // namespace Kestrel::SqlLite
