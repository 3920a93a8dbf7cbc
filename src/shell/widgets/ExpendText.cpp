/*
 * Moves each glyph to the right by its index times the spacing, so the first stays where it is.
 */
#include "shell/widgets/ExpendText.h"

#include "engine/assets/Binder.h"

ENGINE_COMPONENT(ExpendText);

void ExpendText::Bind(engine::Binder& bind) { bind("textSpacing", _textSpacing); }

void ExpendText::ModifyMesh(engine::Mesh& mesh) {
    for (size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        // Four vertices make a glyph: vertices 8 to 11 belong to glyph 2 and move by two spacings.
        const size_t character = vertex / 4;
        mesh.vertices[vertex].position.x += _textSpacing * static_cast<float>(character);
    }
}
