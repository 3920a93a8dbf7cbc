/*
 * Lays text out on demand and turns it into glyph quads. Setters that alter the shape of the text
 * go through Changed, which drops the cached layout, while those that alter just its look or place
 * discard the mesh alone. Paint then asks for the mesh, and BuildMesh brings the layout up to date
 * before AddGlyphs reads it, once for the glyphs and once for the outline.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Binder.h"
#include "engine/assets/Styles.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

ENGINE_COMPONENT(Text);

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    if (bind("text", text)) text = ReplaceAll(text, "\\n", "\n");
    bind("fontSize", style.fontSize);
    bind("lineSpacing", style.lineSpacing);
    bind("bold", style.bold);
    bind("rich", style.rich);
    bind("align", alignment);
    bind("wrap", wrap);
    bind("shrink", shrink);

    if (std::string value; bind("outline", value) && !value.empty()) {
        // The last space divides colour from width. With no space at all, npos + 1 wraps to 0 and
        // both parsers get the whole value.
        const size_t space = value.rfind(' ');
        const auto tint = Registry::Get<Styles>().ParseColor(value.substr(0, space));
        const auto width = ParseFloat(value.substr(space + 1));
        if (!tint || !width) bind.Refuse("outline");
        outlineColor = tint.value_or(Color{});
        outlineWidth = width.value_or(0);
    }
    Changed();
}

void Text::SetText(std::string value) {
    // Comes before the comparison, so that setting the same text again still ends a partial
    // reveal.
    SetVisibleCharacters(-1);
    if (value == text) return;
    text = std::move(value);
    Changed();
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const auto& character : CurrentLayout().characters) codes += character.code;
    return ToUtf8(codes);
}

void Text::SetVisibleCharacters(int count) {
    const size_t visible = count < 0 ? SIZE_MAX : count;
    if (std::exchange(visibleCharacters, visible) != visible) InvalidateMesh();
}

void Text::SetFontSize(float size) {
    style.fontSize = size;
    Changed();
}

void Text::SetRich(bool rich) {
    style.rich = rich;
    Changed();
}

void Text::SetGrayOutline(bool value) {
    if (std::exchange(grayOutline, value) != value) InvalidateMesh();
}

void Text::ShrinkToOneLine() {
    wrap = false;
    shrink = true;
    Changed();
}

void Text::SetAlignment(Vec2 value) {
    if (std::exchange(alignment, value) != value) InvalidateMesh();
}

void Text::Changed() {
    layoutRoom.reset();
    preferredWidth.reset();
    InvalidateMesh();
    GetNode()->InvalidateLayout();
}

float Text::PreferredWidth() const {
    if (!preferredWidth) preferredWidth = std::ceil(TextLayout(text, style, 0).size.x);
    return *preferredWidth;
}

float Text::PreferredHeight() const {
    // A shrunk layout depends on the node's height, so the height asked for here is measured at
    // full scale instead.
    return std::ceil(
        (shrink ? TextLayout(text, style, wrap ? GetNode()->Width() : 0) : CurrentLayout()).size.y);
}

const TextLayout& Text::CurrentLayout() const { return LayoutFor(GetNode()->Size()); }

const TextLayout& Text::LayoutFor(Vec2 room) const {
    // Dimensions that cannot affect the result become 0, so that a resize along them reuses the
    // cached layout.
    if (!shrink) room = {wrap ? room.x : 0, 0};
    if (layoutRoom == room) return layout;
    layoutRoom = room;

    constexpr float kSmallestScale = 0.4f, kShrinkStep = 0.05f;
    const auto overflows = [&] {
        return (room.x > 0 && layout.size.x > room.x + 1) || (room.y > 0 && layout.size.y > room.y + 1);
    };
    float scale = 1;
    do {
        layout = TextLayout(text, style, wrap ? room.x : 0, scale);
    } while (shrink && overflows() && (scale -= kShrinkStep) >= kSmallestScale);
    return layout;
}

Vec2 Text::LineOrigin(const TextLayout::Line& line, const Rect& rect) const {
    // Spare width is taken per line and spare height for the whole block, so lines align one by
    // one.
    const Vec2 spare = rect.Size() - Vec2{line.width, layout.size.y};
    return {rect.min.x + spare.x * alignment.x, rect.max.y - spare.y * (1 - alignment.y) - line.baseline};
}

Vec2 Text::CaretPosition(int index) const {
    const TextLayout& current = CurrentLayout();
    const size_t at = std::min<size_t>(index, current.characters.size());
    // An index equal to a line's end stays on that line, after its last character.
    const auto line = std::ranges::find_if(current.lines, [&](const auto& l) { return at <= l.end; });
    const float x = at > line->begin ? current.characters[at - 1].x + current.characters[at - 1].advance : 0;
    return LineOrigin(*line, GetNode()->LocalRect()) + Vec2{x, -0.2f * style.fontSize};
}

Quad Text::GlyphQuad(char32_t code) const {
    const GlyphAtlas::Glyph glyph = Registry::Get<GlyphAtlas>().Get(code, style.bold, style.fontSize);
    return Mesh::MakeQuad(glyph.bounds, glyph.uv, GetColor());
}

void Text::BuildMesh(Mesh& mesh, const Rect& rect) {
    // Read before any glyph is fetched: if fetching changes the generation, Paint sees a mismatch
    // next time and builds again.
    atlasGeneration = Registry::Get<GlyphAtlas>().Generation();
    LayoutFor(rect.Size());
    AddGlyphs(mesh, rect, false);
    outline.vertices.clear();
    if (outlineWidth <= 0) return;
    AddGlyphs(outline, rect, true);
    ApplyEffects(outline);
}

void Text::AddGlyphs(Mesh& mesh, const Rect& rect, bool asOutline) const {
    constexpr Color kGray = Color::Hex(0x8C7F70);
    const Color edge = grayOutline ? kGray.WithAlpha(outlineColor.a) : outlineColor;
    auto& atlas = Registry::Get<GlyphAtlas>();
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 origin = LineOrigin(line, rect);
        for (size_t i = line.begin; i < std::min(line.end, visibleCharacters); ++i) {
            const TextLayout::Character& c = layout.characters[i];
            const GlyphAtlas::Glyph glyph = atlas.Get(c.code, c.bold, c.size, asOutline ? outlineWidth : 0);
            if (glyph.bounds.IsEmpty()) continue;
            // A negative alpha marks a character without its own colour. Own colours are still
            // multiplied by the text's alpha, so that they fade with it.
            const bool ownColor = asOutline || glyph.colored || c.color.a >= 0;
            const Color tint = asOutline ? edge : glyph.colored ? Color{} : c.color;
            const Vec2 pen = origin + Vec2{c.x, 0};
            mesh.AddQuad({pen + glyph.bounds.min, pen + glyph.bounds.max}, glyph.uv,
                         ownColor ? tint.WithAlpha(tint.a * GetColor().a) : GetColor());
        }
    }
}

void Text::Paint(Painter& painter, const Rect& rect) {
    // Text scrolled out of view must not take up room in the atlas.
    const Vec2 reach = LayoutFor(rect.Size()).size;
    if (text.empty() || !painter.IsNearView({rect.min - reach, rect.max + reach})) return;

    const auto& atlas = Registry::Get<GlyphAtlas>();
    if (atlasGeneration != atlas.Generation()) InvalidateMesh();
    // Has to precede the outline's draw, since BuildMesh refills both meshes. The outline is drawn
    // first to lie beneath the glyphs.
    const Mesh& glyphs = MeshFor(rect);
    painter.Draw(outline, atlas.GetTexture(), {.snap = true});
    painter.Draw(glyphs, atlas.GetTexture(), {.snap = true});
}

}  // namespace engine
