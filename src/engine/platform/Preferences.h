#pragma once

#include <string>

// Small values kept on the device by name. A change is on disk by the end of its frame. Reading a key that is
// absent, or that holds another kind of value, gives the fallback.
namespace engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes the changes now instead of at the end of the frame.
void Save();

}  // namespace engine::Preferences
