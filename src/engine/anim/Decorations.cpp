#include "engine/anim/Decorations.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace engine {
namespace {

// As long as a look at what a touch has done takes.
constexpr double kLivelySeconds = 2;
// The share of a core that their steps at rest may take.
constexpr double kShareAtRest = 0.025;
// Enough for a bob or a glint to be seen moving, and for a large figure still to be seen breathing.
constexpr float kShortestRestStep = 1.0f / 6, kLongestRestStep = 1;

}  // namespace

float Decorations::DeltaTime() { return Registry::Get<Decorations>().delta; }

bool Decorations::Lively() { return Registry::Get<Decorations>().sinceTouched < kLivelySeconds; }

void Decorations::StepCost(double seconds) {
    Registry::Get<Decorations>().restStep =
        std::clamp(static_cast<float>(seconds / kShareAtRest), kShortestRestStep, kLongestRestStep);
}

void Decorations::Advance(float seconds, bool touched) {
    sinceTouched = touched ? 0 : sinceTouched + seconds;
    gathered += seconds;
    delta = 0;
    if (Lively() || gathered >= std::max(restStep, kShortestRestStep)) delta = std::exchange(gathered, 0.0f);
}

}  // namespace engine
