#pragma once

#include <array>

#include "shell/Screen.h"

// One body talent's level, experience bar and text, as the exercise list and the result panel both show them.
struct TalentGauge {
    struct Progress {
        int exp = 0, need = 0;
    };

    // The gauges of talents 1 to 4, from the screen's children "FatReductionLv", "WillImg" and so on.
    static std::array<TalentGauge, 4> FindAll(const UIBase& screen);

    // Shows the player's level, and sizes the bar by whole percents. A talent at its highest level keeps its
    // bar, and has no progress.
    std::optional<Progress> Show(float widthPerPercent, float height) const;

    int talent = 0;
    Ref<Text> level, text;
    Ref<Node> base, bar;
};
