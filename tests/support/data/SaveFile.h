#pragma once

#include <string>
#include <vector>

// The current run's save file, seen from outside through a connection of its own.

std::string SaveFilePath();
// Each result row as its columns joined by "|".
std::vector<std::string> QuerySave(const std::string& sql);
void ChangeSave(const std::string& sql);
