/*
 * Lays one long dash under each line of the text, from its first marked glyph to its last. The
 * line breaks are found from the heights of the glyphs in the mesh, so the text itself is not
 * read. Each setter has the mesh built anew.
 */
#include "shell/widgets/TextUnderLine.h"

#include "engine/assets/Binder.h"

using namespace engine;

ENGINE_COMPONENT(TextUnderLine);

void TextUnderLine::SetUnderLinePos(int start, int) {
    // From 1-based to an index: 3 becomes 2, while 0 and negative numbers become 0. A start past
    // the last glyph draws no rule.
    m_start = static_cast<size_t>(std::max(start, 1) - 1);
    InvalidateMesh();
}

void TextUnderLine::SetUnderLineColor(Color value) {
    UnderLineColor = value;
    Special = true;
    InvalidateMesh();
}

void TextUnderLine::SpecialInit(float underLineHeight, float underLineDistance) {
    lineHeight = underLineHeight;
    distance = underLineDistance;
    InvalidateMesh();
}

void TextUnderLine::Bind(Binder& bind) {
    LineText::Bind(bind);
    Special = bind("underLineColor", UnderLineColor);
}

void TextUnderLine::BuildMesh(Mesh& mesh, const Rect& rect) {
    Text::BuildMesh(mesh, rect);
    const std::vector<Foot> feet = FeetOf(mesh);
    const auto endsLine = [&](size_t k) {
        if (k + 1 == feet.size()) return true;
        const float drop = std::abs(feet[k].start.y - feet[k + 1].start.y);
        // Glyphs of one line differ a little in height, as a comma does. At font size 20, a step
        // of 4 stays in the line and one of 24 ends it.
        return drop >= FontSize() && drop < 2 * FontSize();
    };
    for (size_t first = m_start, k = m_start; k < feet.size(); ++k) {
        if (!endsLine(k)) continue;
        AddLine(mesh, {feet[first].start, feet[k].end}, U'—', Special ? UnderLineColor : GetColor());
        first = k + 1;
    }
}
