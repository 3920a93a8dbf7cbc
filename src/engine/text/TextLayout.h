#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct TextStyle {
    float fontSize = 28;
    // Times the usual distance between lines.
    float lineSpacing = 1;
    bool bold = false;
    bool rich = true;
};

// A text with its tags read and its lines broken. Places are in units, whatever the display's scale.
class TextLayout {
public:
    struct Character {
        char32_t code;
        float size;
        bool bold;
        // The colour of the tag it stands in; with an alpha below 0 outside any.
        Color color{0, 0, 0, -1};
        float x = 0, advance = 0;
    };
    struct Line {
        size_t begin, end;
        float width;
        // Down from the top of the text.
        float baseline;
    };

    TextLayout() = default;
    // A width of 0 or less never wraps.
    TextLayout(std::string_view text, const TextStyle& style, float width, float scale = 1);

    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size;

private:
    void ReadMarkup(std::u32string_view text, const TextStyle& style);
    void BreakLines(const TextStyle& style, float width);
    void AddLine(size_t begin, size_t end, const TextStyle& style);
};

}  // namespace engine
