#pragma once

#include <functional>
#include <string>
#include <vector>

// What the dig game keeps among the device's preferences. The board belongs to the device, not to a player.
namespace DigStore {

inline constexpr const char* kLevel = "CurrentPass";
inline constexpr const char* kLastDate = "lastDate";
inline constexpr const char* kSteps = "RemainingStep";
inline constexpr const char* kFound = "obtainLegoNum";
inline constexpr const char* kDugListStarted = "firstCreateQuestionBlock";
inline constexpr const char* kPartsPlaced = "firstInitLego";
inline constexpr const char* kProgress = "isComplete";
inline constexpr const char* kDugCells = "AlreadyClickBlockPos";
inline constexpr const char* kPartCells = "createLegoPos";

// The values of kProgress.
inline constexpr int kInPlay = 1;
inline constexpr int kAllFound = 2;

// The key of the picture name of the part whose key cell this is.
std::string PictureKey(int cell);

// A stored list begins with a 0 that stands for no cell; these two add and drop it.
std::vector<int> GetCells(const std::string& key);
void SetCells(const std::string& key, const std::vector<int>& cells);

// The board's changes from the moment this is made, made one with writes to the save file where they pay for
// something or are paid for, as a find is with its part and bought steps with their price. Without that,
// they are written at the end of the frame as any other preference.
class Change {
public:
    Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;
    ~Change();

    // Runs `write` in one save transaction with the board's changes, so that a kill keeps both or neither,
    // and a failure takes both back and throws. `write` tells whether it wrote anything.
    void CommitWith(const std::function<bool()>& write);
};

// Keeps or takes back the board's last change, as the save file says whether its writes got there. Called
// before the board is read.
void Settle();

}  // namespace DigStore
