#pragma once

#include <map>
#include <string>

// Loads the game's own tables into the current run. `replaced` maps a table's name to the text that is to be
// loaded in its place.
void LoadShippedTables(const std::map<std::string, std::string>& replaced = {});
