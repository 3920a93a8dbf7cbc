/*
 * Reads and changes the save database through short-lived connections, closed again before each
 * function returns.
 */
#include "support/data/SaveFile.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/Run.h"

std::string SaveFilePath() { return engine::Paths::Data() + "/pelzora_db.db"; }

std::vector<std::string> QuerySave(const std::string& sql) {
    // Opened read-only by default, so a missing file throws and is not created.
    const SQLite::Database save(SaveFilePath());
    SQLite::Statement query(save, sql);
    std::vector<std::string> rows;
    while (query.executeStep()) {
        std::string& row = rows.emplace_back();
        // A null column becomes the word NULL.
        for (int i = 0; i < query.getColumnCount(); ++i)
            row.append(i ? "|" : "").append(query.getColumn(i).getText("NULL"));
    }
    return rows;
}

void ChangeSave(const std::string& sql) {
    SQLite::Database(SaveFilePath(), SQLite::OPEN_READWRITE).exec(sql);
}
