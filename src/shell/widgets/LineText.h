#pragma once

#include "engine/ui/Text.h"

// A text that draws lines along its glyphs. Only characters that leave a mark count: spaces, line breaks and
// tags have no glyph.
class LineText : public engine::Text {
protected:
    // The lowest of a glyph's leftmost corners, and the lowest of its rightmost.
    struct Foot {
        engine::Vec2 start, end;
    };

    void Bind(engine::Binder& bind) override;

    static std::vector<Foot> FeetOf(const engine::Mesh& mesh);
    // Stretches the picture of `glyph` from one foot to another.
    void AddLine(engine::Mesh& mesh, const Foot& span, char32_t glyph, engine::Color lineColor) const;

    // How far below the feet the line's top lies.
    float distance = 0;
    float lineHeight = 4;
};
