#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// The dig game without its screen: the level, the steps, the dug cells and the parts still buried. Every
// change is stored at once, so a new board loads as the last one was left; a find is stored as one with its
// gift, so that no kill can give the same part twice or take the step without it.
//
// Cells are numbered from 1, down each column and then to the right. A part is known by its key cell, the
// lowest that it covers, and reaches upward from there.
class DigBoard {
public:
    static constexpr int kSide = 7;
    static constexpr int kCells = kSide * kSide;
    static constexpr float kPitch = 94;

    struct Part {
        int key = 0;
        int itemId = 0;
        int occupancy = 1;
        std::string picture;

        bool Covers(int cell) const { return cell <= key && cell > key - occupancy; }
    };

    // Gives the day's steps when they are due, then restores the level or buries its parts.
    void Load();
    void ResetLevel();
    void AddSteps(int steps);

    // Spends a step on a covered cell, and returns the part that this lays bare, once `give` has given it.
    // Without steps, on a cell that is dug already or on a barren level, nothing changes; when `give` fails,
    // neither does the board.
    using Gift = std::function<void(const Part&)>;
    std::optional<Part> Dig(int cell, const Gift& give = {});

    int Level() const { return curCurrentPass; }
    // Read from the store each time: steps are bought outside the board, and a purchase that fails takes them
    // back there.
    int Steps() const;
    int Found() const { return obtainLegoNum; }
    int PartCount() const { return obtainLegoNum + static_cast<int>(buried.size()); }
    const std::vector<Part>& Buried() const { return buried; }
    bool IsDug(int cell) const;
    // Every part of the level has been found.
    bool IsComplete() const;
    // The tables gave the level no part, so that no digging could ever end it.
    bool IsBarren() const { return buried.empty() && !IsComplete(); }
    // Asked after a find: the level may also be left when all but one of the cells are dug.
    bool IsOver() const;

    // The middle of a cell, from the middle of the board.
    static engine::Vec2 PositionOf(int cell);
    // True when a part of that many cells can have its key at `index` without leaving the column.
    static bool IsOutLimit(int index, int count);

private:
    void InitDay();
    void InitCurrentPass();
    void InitDugCells();
    void InitGetLegoPart();
    void BuryParts();
    void RestoreParts(const std::vector<int>& keys);
    void CreateLegoBlockPos(const std::string& spec);
    std::optional<int> RandomPos(int count) const;
    bool IsFree(int cell) const;
    bool IsBare(const Part& part) const;
    void SetSteps(int steps);
    void StoreParts() const;

    int curCurrentPass = 1;
    int obtainLegoNum = 0;
    std::vector<int> dug;
    std::vector<Part> buried;
};
