#pragma once

#include <optional>
#include <string>

#include "framework/storage/ObjectUtils.h"

namespace Kestrel {

class SqlConnection;

// The small values that outlast a run, as blobs under text keys. ObjectUtils makes and reads the blobs.
class LocalStorage {
public:
    // Stores a blob under a new key. False when nothing was stored, as for a key that has one.
    static bool Insert(const std::string& keyName, const Bytes& byteData);
    // Replaces a key's blob. False when nothing was stored, as for a key that has none.
    static bool Update(const std::string& keyName, const Bytes& byteData);
    static std::optional<Bytes> GetItem(const std::string& keyName);
    // The file was there without its tables, which were then made empty.
    static bool TablesMadeAnew();
    // Every page of the store's file can be read and holds together.
    static bool IsSound();
    // True when some key that ends so has a blob.
    static bool AnyKeyEndingWith(const std::string& suffix);

    // Holds the writes of the store's own connection from Begin on until Commit, or takes them back.
    static void Begin();
    static void Commit();
    // Takes the open transaction back, when an error has not already done so.
    static void Rollback();

    // The store's file, opened (and made, when missing) first.
    static const std::string& Path();
    // Until Leave, the store reads and writes through `shared`, which has the store's file attached as
    // `schema`: its writes then commit, or are taken back, with that connection's transaction.
    static void Join(SqlConnection& shared, const std::string& schema);
    static void Leave();
};

}  // namespace Kestrel
