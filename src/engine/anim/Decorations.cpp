#include "engine/anim/Decorations.h"

#include "engine/core/Registry.h"

namespace engine {
namespace {

// As long as a look at what a touch has done takes.
constexpr double kLivelySeconds = 2;
// Enough for a bob or a glint to be seen moving.
constexpr float kStepsAtRest = 6;

}  // namespace

float Decorations::DeltaTime() { return Registry::Get<Decorations>().delta; }

bool Decorations::Lively() { return Registry::Get<Decorations>().sinceTouched < kLivelySeconds; }

void Decorations::Advance(float seconds, bool touched) {
    sinceTouched = touched ? 0 : sinceTouched + seconds;
    gathered += seconds;
    delta = 0;
    if (Lively() || gathered >= 1 / kStepsAtRest) delta = std::exchange(gathered, 0.0f);
}

}  // namespace engine
