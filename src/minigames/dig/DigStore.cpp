#include "minigames/dig/DigStore.h"

#include <algorithm>
#include <limits>

#include "data/db/SaveTransaction.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/storage/SqlConnection.h"
#include "minigames/dig/DigBoard.h"

namespace Preferences = engine::Preferences;

namespace DigStore {
namespace {

std::string CountKey(const std::string& key) { return key + "IntArray"; }
std::string ElementKey(const std::string& key, int index) { return CountKey(key) + std::to_string(index); }

// The save file notes which change of the preferences it has taken in, so that a kill between the two files
// can be told from the save.
constexpr const char* kMarkTable = "PreferencesMark";

std::int64_t SavedMark() {
    auto& save = SaveFileConnection();
    std::int64_t mark = 0;
    int tables = 0;
    save.ForEachRow(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
        [&](SQLite::Statement& row) { tables = row.getColumn(0).getInt(); }, kMarkTable);
    if (tables == 0) return mark;
    save.ForEachRow(fmt::format("SELECT mark FROM {} WHERE id = 1", kMarkTable), [&](SQLite::Statement& row) {
        // A damaged mark matches no change, which is then taken back: the part stays to be found again.
        if (row.getColumn(0).isInteger()) mark = row.getColumn(0).getInt64();
    });
    return mark;
}

void SaveMark(std::int64_t mark) {
    auto& save = SaveFileConnection();
    save.Execute(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY, mark INTEGER)", kMarkTable));
    save.Execute(fmt::format("INSERT OR REPLACE INTO {} (id, mark) VALUES (1, ?)", kMarkTable), mark);
}

}  // namespace

std::string PictureKey(int cell) { return std::to_string(cell) + "legoblockSpriteName"; }

std::vector<int> GetCells(const std::string& key) {
    // A damaged store may hold any number; only distinct cells of the board are believed.
    const int count = Preferences::GetInt(CountKey(key), {0, DigBoard::kCells + 1});
    std::vector<int> cells;
    for (int i = 1; i < count; ++i) {
        const int cell = Preferences::GetInt(ElementKey(key, i));
        if (cell >= 1 && cell <= DigBoard::kCells && !std::ranges::count(cells, cell)) cells.push_back(cell);
    }
    return cells;
}

void SetCells(const std::string& key, const std::vector<int>& cells) {
    int count = 0;
    Preferences::SetInt(ElementKey(key, count++), 0);
    for (const int cell : cells) Preferences::SetInt(ElementKey(key, count++), cell);
    Preferences::SetInt(CountKey(key), count);
}

Change::Change() {
    Settle();
    Preferences::BeginChange();
}

Change::~Change() { Preferences::EndChange(); }

void Change::CommitWith(const std::function<bool()>& write) {
    // The board is on the disk, with what it replaces, before the save commits: a kill before the commit
    // leaves a mark that the save does not hold, and the board is put back.
    try {
        // The mark is the save file's: it is open before the operation begins, so that both commit together.
        SaveFileConnection();
        const SaveTransaction transaction;
        if (!write()) return;
        // Any mark other than the last will do; counting up keeps them apart.
        const std::int64_t last = SavedMark();
        const std::int64_t mark = last < std::numeric_limits<std::int64_t>::max() ? last + 1 : 1;
        SaveMark(mark);
        Preferences::WriteChange(mark);
    } catch (...) {
        Preferences::TakeBackChange();
        throw;
    }
}

void Settle() {
    const auto mark = Preferences::UnsettledChange();
    if (!mark) return;
    if (SavedMark() == *mark) {
        Preferences::EndChange();
    } else {
        engine::Log::Write(engine::Log::Level::Warning,
                           "The dig board's last change is taken back: the save never took it");
        Preferences::TakeBackChange();
    }
}

}  // namespace DigStore
