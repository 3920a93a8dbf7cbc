#include "data/util/StringUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"

namespace {

constexpr std::u32string_view kWhiteSpace =
    U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    U"\u2028\u2029\u202F\u205F\u3000";

// Marks that reorder the text, spaces of no width, and controls: a name has no use for them.
bool IsStray(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || c == 0x061C || c == 0x180E || c == 0x200B ||
           c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF);
}

// Joiners and selectors, which only steer the characters around them.
bool IsSteering(char32_t c) { return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F); }

// A separator may be any character, and so more than one byte.
std::string_view LastCharacter(std::string_view text) {
    size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
    return text.substr(start);
}

std::vector<std::string_view> SplitList(std::string_view text) {
    const std::string_view separator = LastCharacter(text);
    while (text.starts_with(separator)) text.remove_prefix(separator.size());
    while (text.ends_with(separator)) text.remove_suffix(separator.size());

    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

template <class T>
T Convert(std::string_view part, std::string_view list) {
    if constexpr (std::is_same_v<T, int>) {
        const std::optional<int> number = engine::ParseInt(part);
        if (!number) engine::Fail("\"{}\" in the list \"{}\" is not a whole number", part, list);
        return *number;
    } else {
        return T(part);
    }
}

}  // namespace

template <class T>
void StringUtil::StrToArr(std::string_view text, std::vector<std::vector<T>>& list, int layer) {
    if (text.empty()) return;
    if (layer > 1) {
        for (std::string_view part : SplitList(text)) StrToArr(part, list, layer - 1);
        return;
    }
    std::vector<T> elements;
    for (std::string_view part : SplitList(text)) elements.push_back(Convert<T>(part, text));
    list.push_back(std::move(elements));
}

template <class T>
void StringUtil::StrToArr(std::string_view text, std::vector<T>& list, int layer) {
    std::vector<std::vector<T>> arrays;
    StrToArr(text, arrays, layer);
    for (const std::vector<T>& array : arrays) list.insert(list.end(), array.begin(), array.end());
}

template void StringUtil::StrToArr(std::string_view, std::vector<int>&, int);
template void StringUtil::StrToArr(std::string_view, std::vector<std::string>&, int);
template void StringUtil::StrToArr(std::string_view, std::vector<std::vector<int>>&, int);
template void StringUtil::StrToArr(std::string_view, std::vector<std::vector<std::string>>&, int);

std::string StringUtil::StrFormat(std::string str, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) str = engine::ReplaceAll(str, fmt::format("{{{}}}", i), args[i]);
    return str;
}

std::string StringUtil::GetMD5Hash(std::string_view input) { return engine::Md5Hex(input); }

std::string StringUtil::TrimWhiteSpace(std::string_view text) {
    const std::u32string wide = engine::ToUtf32(text);
    const size_t first = wide.find_first_not_of(kWhiteSpace);
    if (first == wide.npos) return "";
    return engine::ToUtf8(wide.substr(first, wide.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::string StringUtil::DrawableName(std::string_view name) {
    auto& fonts = engine::Registry::Get<engine::Fonts>();
    std::u32string kept;
    for (const char32_t c : engine::ToUtf32(TrimWhiteSpace(name))) {
        if (!IsStray(c) && fonts.HasGlyph(c)) kept += c;
    }
    const auto visible = [](char32_t c) { return !IsSteering(c) && kWhiteSpace.find(c) == kWhiteSpace.npos; };
    // Nothing before the first character to steer, and nothing after the last for a joiner to join.
    const auto first = std::ranges::find_if(kept, visible);
    if (first == kept.end()) return "";
    while (kept.back() == 0x200C || kept.back() == 0x200D) kept.pop_back();
    return TrimWhiteSpace(engine::ToUtf8(std::u32string_view(first, kept.end())));
}
