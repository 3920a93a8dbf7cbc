/*
 * Cuts, parses, converts, measures and escapes text. UTF-8 input may be broken: ToUtf32 and
 * Printable both handle the valid stretch up to the next bad byte, put something in that byte's
 * place and go on right after it. Visible length is counted over UTF-32, where ContinuesCharacter
 * decides for each code point whether it joins what stands before it.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <locale.h>
#include <utf8.h>
#include <wchar.h>

#include <algorithm>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // The standard parser takes no plus sign, so one is dropped here: "+5" gives 5, while "+-5"
    // keeps its plus and is refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" gives none, and so do "inf" and "nan", which the
    // parser accepts for a float.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool SteersATerminal(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    // Direction marks can make a line appear in another order than it is stored.
    const bool reorders = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                          (c >= 0x2066 && c <= 0x2069);
    return control || reorders;
}

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// What takes no room of its own: the C library's table knows the combining marks and the joiners.
bool TakesNoRoom(char32_t c) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (!unicode) return false;
    // The width depends on the locale, which is switched for this thread only and then put back.
    // Unprintable characters get -1, not 0, and so do not count as taking no room.
    const locale_t outer = uselocale(unicode);
    const int width = wcwidth(static_cast<wchar_t>(c));
    uselocale(outer);
    return width == 0;
}

}  // namespace

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

// The words are views into the caller's text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(" \t\r\n")));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return "";
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 + 1 - 2 = 2.
    return text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

// What was put in is not searched again, so `to` may contain `from`. An empty `from` would match
// forever and instead leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only ASCII letters change; the bytes of longer UTF-8 characters lie outside this range.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::u32string ToUtf32(std::string_view text) {
    std::u32string wide;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(wide));
        if (invalid == text.end()) break;
        wide += U'\uFFFD';
        // Only one byte is skipped, so a character cut short to its first two bytes becomes two
        // replacement characters.
        next = invalid + 1;
    }
    return wide;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    // Nothing is checked here, so the caller must pass valid code points.
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    // Code points above 0xFFFF take a surrogate pair in UTF-16, so U+1F600 counts as 2.
    for (const char32_t c : ToUtf32(text)) length += c > 0xFFFF ? 2 : 1;
    return length;
}

bool ContinuesCharacter(std::u32string_view before, char32_t next) {
    if (before.empty()) return false;
    const bool modifies = next == 0x200D || next == 0x20E3 || (next >= 0xFE00 && next <= 0xFE0F) ||
                          (next >= 0x1F3FB && next <= 0x1F3FF) || (next >= 0xE0020 && next <= 0xE007F) ||
                          (next >= 0xE0100 && next <= 0xE01EF);
    // The width table is asked only from U+0300 up, as the null character has no width either but
    // is not a mark. Whatever follows a joiner belongs to the same character.
    if (modifies || (next >= 0x300 && TakesNoRoom(next)) || before.back() == 0x200D) return true;
    if (!IsRegionalIndicator(next)) return false;
    // Flags are pairs of regional indicators.
    const auto run = std::find_if_not(before.rbegin(), before.rend(), IsRegionalIndicator) - before.rbegin();
    // An odd run means that the last flag still lacks its second half. Four indicators in a row
    // have 0, 1, 2 and 3 before them, so the second and fourth continue and two flags are counted.
    return run % 2 == 1;
}

int VisibleLength(std::u32string_view text) {
    int length = 0;
    // The whole text before is passed, not just the last code point, because flags depend on the
    // length of the run. An "e" followed by U+0301 counts as 1.
    for (size_t i = 0; i < text.size(); ++i) length += !ContinuesCharacter(text.substr(0, i), text[i]);
    return length;
}

std::string Printable(std::string_view text, bool keepLineBreaks) {
    const auto plain = [&](char c) {
        return (c >= 0x20 && c < 0x7F) || c == '\t' || (c == '\n' && keepLineBreaks);
    };
    // Plain ASCII, the common case, needs no decoding. Bytes from 0x80 up fail the test whether or
    // not char is signed.
    if (std::ranges::all_of(text, plain)) return std::string(text);

    std::string shown;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        while (next != invalid) {
            const auto from = next;
            const char32_t c = utf8::unchecked::next(next);
            if (c == '\t' || (c == '\n' && keepLineBreaks) || !SteersATerminal(c)) {
                shown.append(from, next);
            } else {
                shown += c < 0x100 ? fmt::format("\\x{:02x}", static_cast<unsigned>(c))
                                   : fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            }
        }
        if (invalid == text.end()) break;
        // The cast keeps a byte such as 0xFF from turning negative, so that it is shown as \xff.
        shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(*invalid));
        next = invalid + 1;
    }
    return shown;
}

// Relies on ReplaceAll passing over what it has put in, since "<lt>" starts with the sign being
// replaced.
std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", "<lt>"); }

}  // namespace engine
