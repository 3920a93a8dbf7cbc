#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/db/Entities.h"

// What a manager can ask of a table, wherever it is kept. Each table overrides what it serves; the rest do
// nothing and find nothing.
template <class T>
class DataBase {
public:
    using Row = std::optional<T>;
    using Rows = std::optional<std::vector<T>>;

    virtual ~DataBase() = default;

    virtual void AddData(const T&) {}
    virtual void AddData(const std::vector<T>&) {}
    virtual Row GetDataById(int /*itemId*/, const std::string& /*playerId*/) { return {}; }
    virtual Row GetDataById(const std::string& /*funcName*/, const std::string& /*playerId*/) { return {}; }
    virtual Rows GetDatasByPlayerId(const std::string& /*playerId*/) { return {}; }
    virtual void UpdateItem(const T&) {}
    virtual Rows GetDataByString(const std::string& /*str*/) { return {}; }
    virtual Rows getDataByString(const std::string& /*str*/) { return {}; }
    virtual Row GetItemByPlayerId(const std::string& /*playerId*/) { return {}; }
    virtual std::optional<StoryOptionEntity> GetEntityByPlayerId(const std::string& /*playerId*/) {
        return {};
    }

    // All of a player's rows, for callers to whom "none" and "empty" are the same.
    std::vector<T> RowsOf(const std::string& playerId) {
        return GetDatasByPlayerId(playerId).value_or(std::vector<T>());
    }

protected:
    Row FoundOrAdded(Row found, const T& fresh) {
        if (found) return found;
        AddData(fresh);
        return fresh;
    }
};
