#pragma once

#include <tsl/ordered_map.h>

#include "data/db/DataBase.h"

// The base of a table kept whole, as one JSON text in the local store. It stands in for an SQL table where
// there is no database; while GameSetting::UsingSql holds, the game builds none.
template <class T>
class CacheBase : public DataBase<T> {
public:
    using typename DataBase<T>::Row;
    using typename DataBase<T>::Rows;

    const std::string& CacheKey() const { return TABLE_NAME; }

protected:
    explicit CacheBase(std::string tableName) : TABLE_NAME(std::move(tableName)) { SetData(); }

    void SetData();
    void SaveData() const;

    // Replaces any row under the same key.
    void Put(const std::string& key, const T& row) {
        data[key] = row;
        SaveData();
    }

    // Files the row under the next running number, which also becomes its id.
    template <class Numbered>
    void Append(Numbered row) {
        row.id = static_cast<int>(data.size());
        Put(std::to_string(row.id), row);
    }

    Row Find(const std::string& key) const { return data.contains(key) ? data.at(key) : Row(); }
    Rows FindAsList(const std::string& key) const {
        return data.contains(key) ? std::vector<T>{data.at(key)} : std::vector<T>();
    }

    Row FindFirst(auto matches) const {
        for (const auto& [key, row] : data) {
            if (matches(row)) return row;
        }
        return {};
    }

    Rows FindAll(auto matches) const {
        std::vector<T> rows;
        for (const auto& [key, row] : data) {
            if (matches(row)) rows.push_back(row);
        }
        return rows;
    }

    void ChangeFirst(auto matches, auto change) {
        for (auto entry = data.begin(); entry != data.end(); ++entry) {
            if (!matches(entry->second)) continue;
            change(entry.value());
            break;
        }
        SaveData();
    }

private:
    std::string TABLE_NAME;
    tsl::ordered_map<std::string, T> data;
};
