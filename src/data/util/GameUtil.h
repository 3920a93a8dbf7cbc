#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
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
        return FindLocalStorageItem<T>(keyName).value_or(T{});
    }

    // None when nothing is stored, and when what is stored cannot be read: a caller that can tell the value
    // from the rest of the save does so then.
    template <class T>
    static std::optional<T> FindLocalStorageItem(const std::string& keyName) {
        Kestrel::StoredValue value = Read(keyName);
        if (T* stored = std::get_if<T>(&value)) return std::move(*stored);
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (const int* narrow = std::get_if<int>(&value)) return *narrow;
        }
        if (!std::holds_alternative<std::monostate>(value)) SetAside(keyName, "it is of another kind");
        return std::nullopt;
    }

    // A number that belongs in a range. One outside it is reported once in a run and used clamped; the key
    // keeps it until the game writes a value of its own there.
    template <std::integral T>
    static std::optional<T> FindLocalStorageNumber(const std::string& keyName, T min, T max) {
        std::optional<T> found = FindLocalStorageItem<T>(keyName);
        if (found && (*found < min || *found > max)) {
            const T used = std::clamp(*found, min, max);
            ReportOutOfRange(keyName, std::to_string(*found), std::to_string(min), std::to_string(max),
                             std::to_string(used));
            return used;
        }
        return found;
    }
    template <std::integral T>
    static T GetLocalStorageNumber(const std::string& keyName, T min, T max) {
        return FindLocalStorageNumber<T>(keyName, min, max).value_or(std::clamp(T{}, min, max));
    }

    // The same under the current player's own key. Before a player is loaded nothing is stored or found.
    static void SetUserLocalStorageItem(const std::string& keyName, const Kestrel::StoredValue& obj);

    template <class T>
    static T GetUserLocalStorageItem(const std::string& keyName) {
        const std::string key = UserKey(keyName);
        return key.empty() ? T{} : GetLocalStorageItem<T>(key);
    }
    template <std::integral T>
    static std::optional<T> FindUserLocalStorageNumber(const std::string& keyName, T min, T max) {
        const std::string key = UserKey(keyName);
        return key.empty() ? std::nullopt : FindLocalStorageNumber<T>(key, min, max);
    }
    template <std::integral T>
    static T GetUserLocalStorageNumber(const std::string& keyName, T min, T max) {
        const std::string key = UserKey(keyName);
        return key.empty() ? std::clamp(T{}, min, max) : GetLocalStorageNumber<T>(key, min, max);
    }

    // Reports a stored value that makes no sense, and keeps it safe from being written over: for the rest of
    // the run the key starts out empty and lives in memory only.
    static void SetAside(const std::string& keyName, std::string_view why);
    // For a note that only gates what a day gives, such as the day's tasks or a shop's stock: kept in memory,
    // it would give the day again at every start, so the game's first write replaces what cannot be read.
    static void ReplaceIfUnreadable(const std::string& keyName);
    // Once in a run for each key.
    static void ReportOutOfRange(const std::string& keyName, const std::string& value, const std::string& min,
                                 const std::string& max, const std::string& used);

    // The text of the last CfgString row with this key; empty when there is none.
    static std::string GetCfgString(std::string_view key);

private:
    static Kestrel::StoredValue Read(const std::string& keyName);
    static std::string UserKey(const std::string& keyName);
};
