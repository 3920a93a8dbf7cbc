#pragma once

#include "shell/Screen.h"

// A banner that glides to wherever it is sent.
class Notice : public Component {
public:
    void UpdatePos(Vec2 position) { endPos = position; }

protected:
    // Goes half of the way that is left.
    void UpdatePosition() { GetNode()->SetAnchoredPosition((GetNode()->AnchoredPosition() + endPos) * 0.5f); }

    Vec2 endPos;
};
