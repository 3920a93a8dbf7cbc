/*
 * Gives derived texts what they need to draw lines: FeetOf measures the glyphs of a finished text
 * mesh, and AddLine appends a stretched glyph as one more quad. The feet have to be taken before
 * lines are added, or the lines would count as glyphs.
 */
#include "shell/widgets/LineText.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Lets the lines of neighbouring glyphs join.
constexpr float kOverhang = 8;

}  // namespace

void LineText::Bind(Binder& bind) {
    Text::Bind(bind);
    bind("distance", distance);
    bind("lineHeight", lineHeight);
}

std::vector<LineText::Foot> LineText::FeetOf(const Mesh& mesh) {
    std::vector<Foot> feet;
    for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
        // Starts at the glyph's own first corner, as an empty rectangle at the origin would
        // stretch the glyph to there.
        Rect glyph{mesh.vertices[first].position, mesh.vertices[first].position};
        for (size_t corner = 1; corner < 4; ++corner) glyph.Include(mesh.vertices[first + corner].position);
        feet.push_back({glyph.min, {glyph.max.x, glyph.min.y}});
    }
    return feet;
}

void LineText::AddLine(Mesh& mesh, const Foot& span, char32_t glyph, Color lineColor) const {
    if (distance > FontSize() && lineHeight > FontSize()) {
        return Log::Error(
            "UnderLine property is Error! please make Certain property can't greater than fontSize.");
    }
    const Vec2 left = span.start + Vec2{-kOverhang, -distance};
    const Vec2 right = span.end + Vec2{kOverhang, -distance};
    // Clockwise from the top left, matched by index to the corners of the glyph's quad. A foot
    // from x 100 to 120 at y 30, with distance and height 4, gives a line from 92 to 128 between y
    // 26 and 22.
    const Vec2 corners[] = {left, right, right - Vec2{0, lineHeight}, left - Vec2{0, lineHeight}};
    Quad quad = GlyphQuad(glyph);
    for (size_t k = 0; k < quad.size(); ++k) {
        quad[k].position = corners[k];
        quad[k].color = lineColor;
    }
    mesh.AddQuad(quad);
}
