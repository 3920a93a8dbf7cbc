#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Small values kept on the device by name. A change is on disk by the end of its frame. Reading a key that is
// absent, or that holds another kind of value, gives the fallback.
namespace engine::Preferences {

// The values that a number can sensibly take.
struct Range {
    int min;
    int max;
};

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
// A number outside the range, as a damaged file may hold, is reported once in a run and read clamped.
int GetInt(const std::string& key, Range range, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes the changes now instead of at the end of the frame.
void Save();

// Changes that stand or fall with a write to another file, which commits after them. The values that they
// replace are kept from BeginChange on, and WriteChange puts the changes on disk with those values and a mark
// of the other write, before that write commits. Whoever next reads both files can tell from the mark
// whether the other write got there, and keep the changes (EndChange) or put the old values back
// (TakeBackChange).
void BeginChange();
// Throws when the file cannot be written, so that the other write is not committed either.
void WriteChange(std::int64_t mark);
void EndChange();
void TakeBackChange();
// The mark of changes whose old values are still kept, as a kill before EndChange leaves them.
std::optional<std::int64_t> UnsettledChange();

// The steps of writing the file, in order; each may fail on a full disk or a failed device.
enum class WriteStep { Write, Sync, Rename, SyncFolder };
// Asked before each step: a test fails that step, as the disk would, by answering true.
inline std::function<bool(WriteStep)> failWrite;

}  // namespace engine::Preferences
