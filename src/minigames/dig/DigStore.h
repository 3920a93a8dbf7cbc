#pragma once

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

}  // namespace DigStore
