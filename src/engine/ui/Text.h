#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows text. Its mesh has a quad for each character that leaves a mark, in order: none for spaces, line
// breaks or tags.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    // Without its tags.
    std::string PlainText() const;
    int CharacterCount() const { return static_cast<int>(CurrentLayout().characters.size()); }
    // Shows only the first so many, each where it will finally stand. SetText shows all again.
    void SetVisibleCharacters(int count);

    float FontSize() const { return style.fontSize; }
    void SetFontSize(float size);
    void SetRich(bool rich);
    void SetGrayOutline(bool value);
    // Makes what is too long smaller instead of wrapping it.
    void ShrinkToOneLine();
    // From (0, 0) for the bottom left to (1, 1) for the top right.
    void SetAlignment(Vec2 value);

    // The width on one line, and the height at the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    std::optional<Vec2> PreferredSize() const override { return Vec2{PreferredWidth(), PreferredHeight()}; }
    // The room that it takes as it is shown, wrapped and shrunk.
    Vec2 ShownSize() const { return CurrentLayout().size; }

    // The bottom of the gap before a character, in local space.
    Vec2 CaretPosition(int index) const;
    // One glyph in this text's font and colour, standing at the origin.
    Quad GlyphQuad(char32_t code) const;

protected:
    void Bind(Binder& bind) override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void Changed();
    const TextLayout& CurrentLayout() const;
    const TextLayout& LayoutFor(Vec2 room) const;
    Vec2 LineOrigin(const TextLayout::Line& line, const Rect& rect) const;
    void AddGlyphs(Mesh& mesh, const Rect& rect, bool asOutline) const;

    std::string text;
    TextStyle style;
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    bool shrink = false;
    Color outlineColor;
    float outlineWidth = 0;
    bool grayOutline = false;
    size_t visibleCharacters = SIZE_MAX;

    Mesh outline;
    int atlasGeneration = -1;
    mutable TextLayout layout;
    mutable std::optional<Vec2> layoutRoom;
    mutable std::optional<float> preferredWidth;
};

}  // namespace engine
