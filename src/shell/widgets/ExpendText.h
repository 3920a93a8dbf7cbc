#pragma once

#include "engine/ui/Graphic.h"

// Spaces out the letters of the text on its node.
class ExpendText : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& mesh) override;

protected:
    void Bind(engine::Binder& bind) override;

private:
    float _textSpacing = 1;
};
