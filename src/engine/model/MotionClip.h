#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/model/MotionCurve.h"

namespace engine {

// What a ".motion3.json" file holds: a curve for each of some of a model's parameters.
struct MotionClip {
    struct Track {
        std::string parameter;
        MotionCurve curve;
    };

    // Curves whose target is not a parameter are left out. Throws when the text is malformed.
    static MotionClip Parse(std::string_view json);

    float duration = 0;
    std::vector<Track> tracks;
};

}  // namespace engine
