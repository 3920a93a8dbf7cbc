#pragma once

#include "shell/widgets/LineText.h"

// A text struck through in red, such as a price before its discount.
class DeleteLineText : public LineText {
public:
    DeleteLineText() { distance = 4; }

protected:
    void Bind(engine::Binder& bind) override;
    void Start() override;
    void BuildMesh(engine::Mesh& mesh, const engine::Rect& rect) override;

private:
    engine::Color underLineColor;
    bool useUnderLineColor = true;
};
