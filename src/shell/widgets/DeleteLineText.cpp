/*
 * Draws the text and then a dash across every glyph, each dash reaching into the next so that they
 * look like one line.
 */
#include "shell/widgets/DeleteLineText.h"

#include "engine/assets/Binder.h"

using namespace engine;

ENGINE_COMPONENT(DeleteLineText);

void DeleteLineText::Bind(Binder& bind) {
    LineText::Bind(bind);
    bind("useUnderLineColor", useUnderLineColor);
}

void DeleteLineText::Start() {
    // Negative, so the line lies above the feet: its top is 15 above them and, at a height of 5,
    // its lower edge 10.
    distance = -15;
    lineHeight = 5;
    underLineColor = {1, 0, 0, 1};
    InvalidateMesh();
}

void DeleteLineText::BuildMesh(Mesh& mesh, const Rect& rect) {
    Text::BuildMesh(mesh, rect);
    for (const Foot& foot : FeetOf(mesh))
        AddLine(mesh, foot, U'-', useUnderLineColor ? underLineColor : GetColor());
}
