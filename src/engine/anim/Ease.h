#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step
};

// How far along a motion is when this part of its time has passed.
float Eased(Ease ease, float t);
// From a name such as "outBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
