#pragma once

#include <string>

#include "story/script/StoryRecords.h"

// The names that appear in a story.
namespace Speakers {

// Plain text, never markup. Empty for a speaker that nobody knows.
std::string NameOf(const Def::ConfigDialog& dialog);

// The line with the player's name in place of "{:player}": as it is read, and as markup that shows the name
// exactly as it was typed.
std::string FillIn(const std::string& line);
std::string FillInMarkup(const std::string& line);

}  // namespace Speakers
