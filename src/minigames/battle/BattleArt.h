#pragma once

#include <string_view>

#include "shell/Screen.h"

// What the battle screens share of their look.
namespace BattleArt {

inline constexpr const char* kBundle = "uibattle";

SpritePtr GetSprite(std::string_view name);

// The backdrop that goes with an enemy's picture.
SpritePtr GetStage(std::string_view npcImg);

// A talent that has no icon leaves the image as it is.
void ShowTalent(Image& image, int talentId);

// Fills a list of "ImgTalent" items with the talents of a fight's NpcTalent cell.
void ShowTalents(ListView& list, std::string_view npcTalent);

}  // namespace BattleArt
