#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/assets/Styles.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// In font sizes: the height of a line, where its baseline lies in that, and the gap to the next.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;
constexpr float kLeading = 0.18f;
constexpr size_t kLongestTag = 24;

// Changes the stack of open tags. False when the text is no tag after all.
bool ApplyTag(const std::string& tag, std::vector<TextLayout::Character>& open) {
    if (tag == "/color" || tag == "/b" || tag == "/size") {
        if (open.size() == 1) return false;
        open.pop_back();
        return true;
    }
    TextLayout::Character look = open.back();
    const std::string_view value = Trim(std::string_view(tag).substr(tag.find('=') + 1), "\"");
    if (tag == "b") {
        look.bold = true;
    } else if (const auto size = ParseFloat(value);
               tag.starts_with("size=") && size > 0.0f && size < 500.0f) {
        look.size = *size;
    } else if (const auto color = Registry::Get<Styles>().ParseColor(value);
               tag.starts_with("color=") && color) {
        look.color = *color;
    } else {
        return false;
    }
    open.push_back(look);
    return true;
}

// Where to end a line that could reach to `end`: a little earlier when that would leave the last character or
// two of its paragraph alone on the next. A line that is short itself has nothing to spare.
size_t AvoidStranding(std::span<const utf32_t> codes, std::string_view breaks, size_t begin, size_t end) {
    constexpr size_t kShortestLastLine = 4, kShortestDonor = 8;
    const auto ahead = codes.subspan(end, std::min(kShortestLastLine, codes.size() - end));
    const size_t left = std::ranges::find(ahead, U'\n') - ahead.begin();
    for (size_t at = end - std::min(end, kShortestLastLine - left); at >= begin + kShortestDonor; --at) {
        if (at == end || breaks[at - 1] == LINEBREAK_ALLOWBREAK) return at;
    }
    return end;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float width, float scale) {
    ReadMarkup(ToUtf32(text), style);
    auto& fonts = Registry::Get<Fonts>();
    for (Character& c : characters) {
        if (scale != 1) c.size = std::max(1.0f, std::floor(c.size * scale));
        c.advance = fonts.Advance(c.code, c.bold) * c.size;
    }
    BreakLines(style, width);
}

void TextLayout::ReadMarkup(std::u32string_view text, const TextStyle& style) {
    std::vector<Character> open{{0, style.fontSize, style.bold}};
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i];
        const size_t length = style.rich && code == U'<' ? text.substr(i, kLongestTag).find(U'>') : text.npos;
        if (length != text.npos) {
            const std::string tag = ToUtf8(text.substr(i + 1, length - 1));
            const bool applied = ApplyTag(tag, open);
            if (applied || tag == "lt") i += length;
            if (applied) continue;
        }
        if (code != U'\r') characters.emplace_back(open.back()).code = code;
    }
}

void TextLayout::BreakLines(const TextStyle& style, float width) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> codes(characters.size());
    std::ranges::transform(characters, codes.begin(), &Character::code);
    // The line breaker aborts on regional indicators, which it does not know: a flag, a pair of them, goes
    // to it as an ideograph with a combining mark, which is how it breaks.
    const auto isRegional = [](utf32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; };
    for (size_t i = 0; i < codes.size(); ++i) {
        if (!isRegional(codes[i])) continue;
        codes[i] = U'\u4E00';
        if (i + 1 < codes.size() && isRegional(codes[i + 1])) codes[++i] = U'\u0301';
    }
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    if (width > 0 && !codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());

    constexpr float kSlack = 0.05f;
    size_t begin = 0, lastBreak = 0;
    float used = 0;
    for (size_t i = 0; i < codes.size();) {
        used += characters[i].advance;
        const bool overflows = width > 0 && used > width + kSlack && i > begin && codes[i] != U' ';
        if (!overflows && codes[i] != U'\n') {
            if (breaks[i++] == LINEBREAK_ALLOWBREAK) lastBreak = i;
            continue;
        }
        // A word longer than the line is broken wherever the line ends.
        i = codes[i] == U'\n' ? i + 1
                              : AvoidStranding(codes, breaks, begin, lastBreak > begin ? lastBreak : i);
        AddLine(begin, i, style);
        begin = i;
        used = 0;
    }
    AddLine(begin, codes.size(), style);
}

void TextLayout::AddLine(size_t begin, size_t end, const TextStyle& style) {
    float pen = 0, width = 0, tallest = begin == end ? style.fontSize : 0;
    for (Character& c : std::span(characters).subspan(begin, end - begin)) {
        c.x = pen;
        pen += c.advance;
        if (c.code != U' ' && c.code != U'\n') width = pen;
        tallest = std::max(tallest, c.size);
    }
    if (!lines.empty()) size.y += tallest * ((kLineHeight + kLeading) * style.lineSpacing - kLineHeight);
    lines.push_back({begin, end, width, size.y + tallest * kBaseline});
    size = {std::max(size.x, width), size.y + tallest * kLineHeight};
}

}  // namespace engine
