/*
 * Passes each call on to one shared SqlLiteCache over "cache.db", and turns its records into plain
 * blobs. Insert and Update both end in the cache's Add and differ in whether a record must be
 * absent or present.
 */
#include "framework/storage/LocalStorage.h"

#include "framework/core/Singleton.h"
#include "framework/storage/SqlLiteCache.h"

namespace Kestrel {
namespace {

struct LocalStorageInner : Singleton<LocalStorageInner> {
    SqlLite::SqlLiteCache sqlLiteCache{std::nullopt, "cache.db"};
};

SqlLite::SqlLiteCache& Cache() { return LocalStorageInner::Instance().sqlLiteCache; }

}  // namespace

bool LocalStorage::Insert(const std::string& keyName, const Bytes& byteData) {
    return Cache().Add(keyName, {.Data = byteData}, false);
}

// Looks the key up first, because Add with replacement would also make a record for an unknown
// key.
bool LocalStorage::Update(const std::string& keyName, const Bytes& byteData) {
    return Cache().GetItem(keyName) && Cache().Add(keyName, {.Data = byteData}, true);
}

std::optional<Bytes> LocalStorage::GetItem(const std::string& keyName) {
    std::optional<SqlLite::CacheItem> item = Cache().GetItem(keyName);
    if (!item) return std::nullopt;
    return std::move(item->Data);
}

bool LocalStorage::TablesMadeAnew() { return Cache().TablesMadeAnew(); }

bool LocalStorage::IsSound() { return Cache().IsSound(); }

bool LocalStorage::AnyKeyEndingWith(const std::string& suffix) { return Cache().AnyRecordEndingWith(suffix); }

const std::string& LocalStorage::Path() { return Cache().Path(); }

// Runs on whichever connection the cache uses at the time: after Join that is the shared one, and
// the transaction then covers its other writes too.
void LocalStorage::Begin() { Cache().Execute("BEGIN"); }

void LocalStorage::Commit() { Cache().Execute("COMMIT"); }

void LocalStorage::Rollback() { Cache().Rollback(); }

void LocalStorage::Join(SqlConnection& shared, const std::string& schema) { Cache().Join(shared, schema); }

void LocalStorage::Leave() { Cache().Leave(); }

}  // namespace Kestrel
