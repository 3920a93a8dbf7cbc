#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the phone's content lies, and how it is read.
namespace PhoneFiles {

inline constexpr char kTopics[] = "topicInfo";
inline constexpr char kPosts[] = "dynamicInfo";
inline constexpr char kCalls[] = "voiceInfo";
inline constexpr char kContacts[] = "npcinfo";

std::string ContentPath(std::string_view name);
std::string ChatScriptPath(int topicId);
std::string FeedScriptPath(int userId);

// The records in a file's text; no text is no records. A text that is malformed, or lacks a list, is reported
// under the file's name and gives nothing.
template <class Record>
std::optional<std::vector<Record>> Parse(std::string_view fileName, std::string_view text);

}  // namespace PhoneFiles
