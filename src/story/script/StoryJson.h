#pragma once

#include <string>
#include <string_view>

#include "story/script/StoryRecords.h"

// Story records to and from JSON text. An enumeration is written as its name, and read from its name or its
// number. The readers throw when the text as a whole will not do.
namespace Def {

// The steps, ascending by id. A malformed one is reported under the file's name and left out.
Steps ParseStory(std::string_view text, const std::string& fileName);
Entries<ConfigRole> ParseRoles(std::string_view text);
ConfigAudio ParseAudio(std::string_view text);

std::string ToText(const ConfigStory& step);
std::string ToText(const ConfigAudio& audio);

}  // namespace Def
