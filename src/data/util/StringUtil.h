#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text helpers, above all the list strings of table cells.
//
// A list string ends in its own separator: "1,2,3," is a list of three. Lists nest the same way, so
// "1001,50,|2001,5,|" is two pairs. The caller says how many layers there are.
class StringUtil {
public:
    // Appends the elements of all innermost lists. T is int or std::string.
    // Throws, naming the text, at the first element that is no whole number.
    template <class T>
    static void StrToArr(std::string_view text, std::vector<T>& list, int layer);

    // Appends one array per innermost list.
    template <class T>
    static void StrToArr(std::string_view text, std::vector<std::vector<T>>& list, int layer);

    // Replaces "{0}", "{1}" and so on, in that order. Placeholders without an argument stay.
    static std::string StrFormat(std::string str, const std::vector<std::string>& args);

    // 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(std::string_view input);

    // Without the white space at either end, the ideographic and no-break spaces included.
    static std::string TrimWhiteSpace(std::string_view text);

    // A player's name as it can be shown: trimmed, without the characters that the fonts cannot draw, and
    // without those that only reorder or space the text. Empty when nothing that can be seen is left.
    static std::string DrawableName(std::string_view name);
};
