#pragma once

#include <string>
#include <string_view>

#include "framework/storage/ObjectUtils.h"

// Typed values in the local store, and texts by key. A value is a std::string, an int, an int64_t, a
// std::vector<int> or a std::map<int, int>; StoredJson keeps whole records. A missing key reads as T{}.
class GameUtil {
public:
    static void SetLocalStorageItem(const std::string& keyName, const Kestrel::StoredValue& obj);

    template <class T>
    static T GetLocalStorageItem(const std::string& keyName) {
        Kestrel::StoredValue value = Read(keyName);
        if (T* stored = std::get_if<T>(&value)) return std::move(*stored);
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (const int* narrow = std::get_if<int>(&value)) return *narrow;
        }
        if (!std::holds_alternative<std::monostate>(value)) SetAside(keyName, "it is of another kind");
        return T{};
    }

    // The same under the current player's own key. Before a player is loaded nothing is stored or found.
    static void SetUserLocalStorageItem(const std::string& keyName, const Kestrel::StoredValue& obj);

    template <class T>
    static T GetUserLocalStorageItem(const std::string& keyName) {
        const std::string key = UserKey(keyName);
        return key.empty() ? T{} : GetLocalStorageItem<T>(key);
    }

    // Reports a stored value that makes no sense, and keeps it safe from being written over: for the rest of
    // the run the key starts out empty and lives in memory only.
    static void SetAside(const std::string& keyName, std::string_view why);

    // The text of the last CfgString row with this key; empty when there is none.
    static std::string GetCfgString(std::string_view key);

private:
    static Kestrel::StoredValue Read(const std::string& keyName);
    static std::string UserKey(const std::string& keyName);
};
