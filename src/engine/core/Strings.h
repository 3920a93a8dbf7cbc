#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout.
namespace engine {

// Every piece between separators, the empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of spaces and line breaks.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);

// None unless the whole text, white space aside, is one number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Bytes that are not valid UTF-8 become the replacement character.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
int Utf16Length(std::string_view text);

// Whether `next`, put after `before`, belongs to the last character that the eye sees there, as a combining
// mark, a variation selector, a skin tone and the rest of an emoji sequence or of a flag do.
bool ContinuesCharacter(std::u32string_view before, char32_t next);
// How many characters the eye sees in the text.
int VisibleLength(std::u32string_view text);

// The text with whatever could steer a terminal written out as escapes, such as \x1b: control characters,
// those that reorder the line, and bytes that are not UTF-8. Tabs stay, and so do line breaks when kept.
std::string Printable(std::string_view text, bool keepLineBreaks = false);

// The text in a form that a Text widget shows exactly as it is, whatever tags it seems to hold.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
