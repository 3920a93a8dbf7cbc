/*
 * Maps the part of a motion's time that has passed to the part of its way that is done, and finds
 * a curve by its name. Both ends are pinned to exactly 0 and 1, but in between the back and
 * elastic curves leave that range, so callers must bear values below 0 or above 1.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Four arcs, each lower than the one before.
float Bounce(float t) {
    // The arcs meet where x is 1, 2 and 2.5, each reaching 1 there, so the curve has no jumps. At
    // t 0.5, x is 1.375 and the second arc gives 0.765625.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
    return x < 1      ? arc(0, 0)
           : x < 2    ? arc(1.5f, 0.75f)
           : x < 2.5f ? arc(2.25f, 0.9375f)
                      : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
        case Ease::OutBounce: return Bounce(t);
        // At t 1 this would give about 1.0005; the check at the top makes it land on 1.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
        case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},         {"inQuad", Ease::InQuad},     {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad},   {"outCubic", Ease::OutCubic}, {"inOutSine", Ease::InOutSine},
        {"inBack", Ease::InBack},         {"outBack", Ease::OutBack},   {"outBounce", Ease::OutBounce},
        {"outElastic", Ease::OutElastic}, {"step", Ease::Step}};
    for (const auto& [word, ease] : kNames) {
        if (word == name) return ease;
    }
    return std::nullopt;
}

}  // namespace engine
