/*
 * Runs the dig game on top of stored values. Load reads the day, the level and the dug cells, and
 * then either buries new parts or restores the stored ones. Dig spends a step, marks the cell and
 * hands over a part once all its cells are dug. ResetLevel clears the stored flags and goes
 * through the same loading steps, which therefore start the next level from nothing. The lists in
 * memory mirror the store, so changes to them are written back at once.
 */
#include "minigames/dig/DigBoard.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/rules/TimeManage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "minigames/CellList.h"
#include "minigames/dig/DigStore.h"

using namespace engine;
using namespace StaticConfig;
using Kestrel::Config;

namespace {

// Far more steps than a player could ever buy, and far from overflowing.
constexpr Preferences::Range kStepRange{0, 1'000'000'000};
// A part takes at least one cell, so no more parts than cells can be found.
constexpr Preferences::Range kFoundRange{0, DigBoard::kCells};
constexpr Preferences::Range kFlagRange{0, 1};
constexpr Preferences::Range kProgressRange{0, DigStore::kAllFound};

// The levels of the table, and the one after the last, which has no parts.
Preferences::Range LevelRange() {
    int highest = 0;
    for (const CfgLegoPartGameItem& row : Config::GetDataInfo<CfgLegoPartGame>())
        highest = std::max(highest, row.ID);
    // Highest id 10 gives 0 to 11. Zero stands for a level not stored yet, which InitCurrentPass
    // turns into 1. At the largest int nothing is added, as that would overflow.
    return {0, highest < std::numeric_limits<int>::max() ? highest + 1 : highest};
}

constexpr std::array kSpecs{"1:1", "1:2", "1:3", "1:4", "2:2", "2:3", "2:4"};

template <class T>
const T& PickOne(const std::vector<T>& choices) {
    // The choices must not be empty, and the upper bound is taken as exclusive.
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// The member pointer chooses the column to compare, so one search serves both pictures and sizes.
std::vector<const CfgLegoPartItem*> RowsWhere(std::string CfgLegoPartItem::*field, const std::string& value) {
    std::vector<const CfgLegoPartItem*> rows;
    for (const CfgLegoPartItem& row : Config::GetDataInfo<CfgLegoPart>()) {
        if (row.*field == value) rows.push_back(&row);
    }
    return rows;
}

// A part is known to the store by its picture alone, so burying and restoring both start from that.
std::optional<DigBoard::Part> PartShowing(const std::string& picture) {
    const auto rows = RowsWhere(&CfgLegoPartItem::Img, picture);
    if (rows.empty()) return std::nullopt;
    // The row found above matches its own size, so this second search has at least one result.
    // When several rows match, the last one counts in both searches.
    const int occupancy = RowsWhere(&CfgLegoPartItem::Spec, rows.back()->Spec).back()->OccupySquare;
    // At least 1, because a part of no cells would cover nothing and count as bare from the start.
    // The key stays 0 until the caller sets it.
    return DigBoard::Part{0, rows.back()->ID, std::max(occupancy, 1), picture};
}

}  // namespace

void DigBoard::Load() {
    DigStore::Settle();
    InitDay();
    InitCurrentPass();
    obtainLegoNum = Preferences::GetInt(DigStore::kFound, kFoundRange);
    // The dug cells come before the parts, since both burying and restoring check against them.
    InitDugCells();
    InitGetLegoPart();
}

void DigBoard::ResetLevel() {
    // Stops at the level after the last, for which BuryParts finds no row.
    if (curCurrentPass < LevelRange().max) ++curCurrentPass;
    Preferences::SetInt(DigStore::kLevel, curCurrentPass);
    obtainLegoNum = 0;
    Preferences::SetInt(DigStore::kFound, 0);
    // With both flags at 0, the two calls below empty the stored dug cells and part keys, and then
    // bury new parts.
    Preferences::SetInt(DigStore::kDugListStarted, 0);
    Preferences::SetInt(DigStore::kPartsPlaced, 0);
    InitDugCells();
    InitGetLegoPart();
}

void DigBoard::AddSteps(int steps) {
    // Added in 64 bits, as the sum may not fit an int: 1,000,000,000 plus 2,000,000,000 is cut to
    // 1,000,000,000. A negative number of steps stops at 0.
    SetSteps(static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{Steps()} + steps, kStepRange.min, kStepRange.max)));
}

int DigBoard::Steps() const { return Preferences::GetInt(DigStore::kSteps, kStepRange); }

std::optional<DigBoard::Part> DigBoard::Dig(int cell, const Gift& give) {
    if (Steps() <= 0 || IsDug(cell) || IsBarren()) return std::nullopt;
    // Opened before the first write, so that the step, the dug cell and the find belong to the
    // same change as the gift.
    DigStore::Change change;
    SetSteps(Steps() - 1);
    dug.push_back(cell);
    DigStore::SetCells(DigStore::kDugCells, dug);

    // RandomPos uses free cells only, so newly buried parts do not overlap and the first match is
    // the one. A part of 3 with key 10 covers 8, 9 and 10, and is found when the last of them is
    // dug.
    const auto hit = std::ranges::find_if(buried, [&](const Part& part) { return part.Covers(cell); });
    if (hit == buried.end() || !IsBare(*hit)) return std::nullopt;
    Log::Info("展示");
    // Copied out, because erasing ends the iterator's use.
    const Part found = *hit;
    buried.erase(hit);
    StoreParts();
    Preferences::SetString(DigStore::PictureKey(found.key), "");
    Preferences::SetInt(DigStore::kFound, ++obtainLegoNum);
    // An empty list alone could also mean a barren level; the stored progress tells the two apart.
    if (buried.empty()) Preferences::SetInt(DigStore::kProgress, DigStore::kAllFound);
    if (!give) return found;
    try {
        change.CommitWith([&] {
            give(found);
            return true;
        });
    } catch (...) {
        // The store has its old board back; so must this one.
        Load();
        throw;
    }
    return found;
}

bool DigBoard::IsDug(int cell) const { return std::ranges::count(dug, cell) > 0; }

bool DigBoard::IsComplete() const {
    return Preferences::GetInt(DigStore::kProgress, kProgressRange) == DigStore::kAllFound;
}

// With 49 cells, the level may be left from 48 dug ones on.
bool DigBoard::IsOver() const { return IsComplete() || dug.size() >= kCells - 1; }

Vec2 DigBoard::PositionOf(int cell) {
    constexpr int kMiddle = kSide / 2;
    // Cells run down the columns: cell 1 is at (-282, 282), cell 8 tops the second column, and
    // cell 25 is the middle at (0, 0).
    const int column = (cell - 1) / kSide, row = (cell - 1) % kSide;
    return Vec2{static_cast<float>(column - kMiddle), static_cast<float>(kMiddle - row)} * kPitch;
}

// A part of 3 can have its key at 3, covering 1 to 3. At 9 it would reach up to 7, the bottom of
// the column before, so the answer is false.
bool DigBoard::IsOutLimit(int index, int count) { return (index - 1) % kSide >= count - 1; }

void DigBoard::InitDay() {
    // The game clock's day, as the daily tasks', so that setting the device's clock on gives no steps.
    const DateTime now = TimeManage::Instance()->GetServerTime();
    const std::string today = fmt::format("{}-{}-{}", now.year, now.month, now.day);
    const std::string lastDate = Preferences::GetString(DigStore::kLastDate);
    // Compared for equality only, so any other date counts as a new day, and the daily steps then
    // replace what was left instead of adding to it.
    if (lastDate == today) {
        Log::Info("当天已经进入过");
        return;
    }
    Log::Write(Log::Level::Info, lastDate.empty() ? "第一次进入" : "距离上次进入已经超过一天");
    Preferences::SetString(DigStore::kLastDate, today);
    SetSteps(GameConfig::Get(GameConfig::kDailyDigSteps));
}

void DigBoard::InitCurrentPass() {
    curCurrentPass = Preferences::GetInt(DigStore::kLevel, LevelRange());
    if (curCurrentPass > 0) return;
    Log::Info("第一次进入默认第一关");
    curCurrentPass = 1;
    Preferences::SetInt(DigStore::kLevel, curCurrentPass);
}

void DigBoard::InitDugCells() {
    if (Preferences::GetInt(DigStore::kDugListStarted, kFlagRange) == 0) {
        Log::Info("第一次进入");
        Preferences::SetInt(DigStore::kDugListStarted, 1);
        DigStore::SetCells(DigStore::kDugCells, {});
    }
    dug = DigStore::GetCells(DigStore::kDugCells);
}

void DigBoard::InitGetLegoPart() {
    buried.clear();
    // The parts list is empty at this point, so StoreParts wipes the stored keys, and the empty
    // keys below lead on to BuryParts.
    if (Preferences::GetInt(DigStore::kPartsPlaced, kFlagRange) == 0) {
        Preferences::SetInt(DigStore::kPartsPlaced, 1);
        Preferences::SetInt(DigStore::kProgress, DigStore::kInPlay);
        StoreParts();
    }
    // Asked before the keys, because a finished level has none left either and would be buried
    // anew.
    if (IsComplete()) {
        Log::Info("当前关卡已通过");
    } else if (const auto keys = DigStore::GetCells(DigStore::kPartCells); keys.empty()) {
        Log::Info("第一次进入或者重置进入下一关");
        BuryParts();
    } else {
        Log::Info("重复进入当前关卡");
        RestoreParts(keys);
    }
}

void DigBoard::BuryParts() {
    const auto* level = Config::Expect<CfgLegoPartGame>(curCurrentPass);
    // Without a row nothing is buried, and IsBarren then keeps Dig from spending steps.
    if (!level) return;
    const auto specs = CellList::Texts(level->LegoPart, ',');
    // Sizes are drawn independently, so one may come up several times. A part that finds no room
    // is skipped, and the level then holds fewer than LegoPartNum.
    for (int i = 0; i < level->LegoPartNum; ++i) CreateLegoBlockPos(PickOne(specs));
    StoreParts();
}

void DigBoard::RestoreParts(const std::vector<int>& keys) {
    for (const int key : keys) {
        auto part = PartShowing(Preferences::GetString(DigStore::PictureKey(key)));
        if (part) part->key = key;
        // A part that is already bare could never be found, since Dig refuses cells that are dug.
        if (part && IsOutLimit(key, part->occupancy) && !IsBare(*part)) {
            buried.push_back(*part);
        } else {
            Log::Error("The part stored at dig cell {} cannot be restored", key);
        }
    }
    // With nothing left to find, the player would be held on this level for good.
    if (buried.empty()) Preferences::SetInt(DigStore::kProgress, DigStore::kAllFound);
}

void DigBoard::CreateLegoBlockPos(const std::string& spec) {
    const auto rows = RowsWhere(&CfgLegoPartItem::Spec, spec);
    if (rows.empty() || !std::ranges::count(kSpecs, spec)) {
        return Log::Error("Dig level {}: there is no part of the size \"{}\"", curCurrentPass, spec);
    }
    // The picture comes from a table row, so the lookup finds at least that one. Going through the
    // picture gives the same part now as RestoreParts will give later.
    Part part = *PartShowing(PickOne(rows)->Img);
    const auto key = RandomPos(part.occupancy);
    if (!key) return Log::Error("Dig level {}: no room is left for a part of {}", curCurrentPass, spec);
    part.key = *key;
    Preferences::SetString(DigStore::PictureKey(part.key), part.picture);
    buried.push_back(std::move(part));
}

std::optional<int> DigBoard::RandomPos(int count) const {
    std::vector<int> keys;
    for (int key = 1; key <= kCells; ++key) {
        bool fits = IsOutLimit(key, count);
        // The column test comes first and keeps key - i within the column. On an empty board a
        // part of 4 has 28 possible keys, the lower four cells of each column.
        for (int i = 0; fits && i < count; ++i) fits = IsFree(key - i);
        if (fits) keys.push_back(key);
    }
    if (keys.empty()) return std::nullopt;
    return PickOne(keys);
}

bool DigBoard::IsFree(int cell) const {
    return !IsDug(cell) && std::ranges::none_of(buried, [&](const Part& part) { return part.Covers(cell); });
}

bool DigBoard::IsBare(const Part& part) const {
    // Counts dug cells, so it relies on none being listed twice; Dig keeps to that by refusing dug
    // cells.
    return std::ranges::count_if(dug, [&](int cell) { return part.Covers(cell); }) == part.occupancy;
}

void DigBoard::SetSteps(int steps) { Preferences::SetInt(DigStore::kSteps, steps); }

void DigBoard::StoreParts() const {
    std::vector<int> keys;
    // Only the keys go into this list. The picture of each part is stored under its own key when
    // it is buried, and RestoreParts joins the two again.
    for (const Part& part : buried) keys.push_back(part.key);
    DigStore::SetCells(DigStore::kPartCells, keys);
}
