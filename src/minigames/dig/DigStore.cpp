#include "minigames/dig/DigStore.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "minigames/dig/DigBoard.h"

namespace Preferences = engine::Preferences;

namespace DigStore {
namespace {

std::string CountKey(const std::string& key) { return key + "IntArray"; }
std::string ElementKey(const std::string& key, int index) { return CountKey(key) + std::to_string(index); }

}  // namespace

std::string PictureKey(int cell) { return std::to_string(cell) + "legoblockSpriteName"; }

std::vector<int> GetCells(const std::string& key) {
    // A damaged store may hold any number; only distinct cells of the board are believed.
    const int count = std::min(Preferences::GetInt(CountKey(key)), DigBoard::kCells + 1);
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

}  // namespace DigStore
