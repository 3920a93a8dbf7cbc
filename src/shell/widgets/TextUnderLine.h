#pragma once

#include "shell/widgets/LineText.h"

// A text with a rule under each of its lines.
class TextUnderLine : public LineText {
public:
    // Counts from 1. The rule always runs to the last character, whatever `end` says.
    void SetUnderLinePos(int start, int end = 0);
    void SetUnderLineColor(engine::Color value);
    void SpecialInit(float underLineHeight, float underLineDistance);

protected:
    void Bind(engine::Binder& bind) override;
    void BuildMesh(engine::Mesh& mesh, const engine::Rect& rect) override;

private:
    engine::Color UnderLineColor;
    // The rule has a colour of its own.
    bool Special = false;
    size_t m_start = 0;
};
