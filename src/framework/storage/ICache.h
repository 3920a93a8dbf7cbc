#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/storage/ObjectUtils.h"

namespace Kestrel::SqlLite {

// Reads the times that a cache keeps.
struct UnixTimestampUtils {
    static std::chrono::sys_seconds From(double timestamp) {
        return std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(timestamp)));
    }
};

// One record of a cache. Only the data is written; the times are filled in on reading.
struct CacheItem {
    Bytes Data;
    // Despite the name, local wall-clock seconds since 1970.
    std::int64_t AddedToCacheTicksUtc = 0;
    std::optional<std::chrono::sys_seconds> LastModified;
};

// A store of named binary records that forgets the oldest when it holds too many.
class ICache {
public:
    virtual ~ICache() = default;

    virtual std::uint32_t MaxCacheSize() const = 0;
    // False when nothing was stored.
    virtual bool Add(const std::string& name, const CacheItem& cacheItem, bool replaceIfExists) = 0;
    virtual std::optional<CacheItem> GetItem(const std::string& id) = 0;
    virtual void Clear() = 0;
    virtual void Delete(const std::string& id) = 0;
    virtual void ReInit() = 0;
};

}  // namespace Kestrel::SqlLite
