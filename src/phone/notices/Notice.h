#pragma once

#include "shell/Screen.h"

// A banner that glides to wherever it is sent.
class Notice : public Component {
public:
    // Slot 1 is the top one.
    void MoveToSlot(int slot) { endY = -(GetNode()->Height() + kSlotGap) * static_cast<float>(slot - 1); }

protected:
    void MoveToY(float y) { endY = y; }
    void Update() override { GetNode()->SetAnchoredY((GetNode()->AnchoredPosition().y + endY) / 2); }

private:
    static constexpr float kSlotGap = 10;

    float endY = 0;
};
