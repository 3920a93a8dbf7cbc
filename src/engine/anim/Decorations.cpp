#include "engine/anim/Decorations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"

namespace engine {
namespace {

// As long as a look at what a touch has done takes.
constexpr double kLivelySeconds = 2;
// Enough for a large figure still to be seen breathing.
constexpr float kLongestRestStep = 2;
// Shorter than this, a moment of a loop could fall between two sparse steps.
constexpr float kShortMoment = 0.5f;
// A key moment is begun with no debt, and followed through to a debt of so many steps: enough for a double
// blink, shut, open, shut, open.
constexpr float kMostDebt = 4;
// A loop that has just landed on a key moment may stand a hair short of it, and must not ask for it again.
constexpr float kLanded = 0.001f;

}  // namespace

float Decorations::DeltaTime() { return Registry::Get<Decorations>().delta; }

bool Decorations::Lively() { return Registry::Get<Decorations>().sinceTouched < kLivelySeconds; }

void Decorations::StepCost(double seconds) {
    Registry::Get<Decorations>().restStep = static_cast<float>(seconds / kShareAtRest);
}

float Decorations::NextStepIn() {
    const auto& self = Registry::Get<Decorations>();
    if (Lively() || self.restStep <= 0) return 0;
    float due = std::min((1 - self.credit) * self.restStep, kLongestRestStep - self.gathered);
    // Only a key moment that will be stepped on, with what the credit will be by then.
    const float key = self.keyAhead - self.gathered;
    const bool within = self.onKeyMoment && self.gathered + std::max(key, 0.0f) < kShortMoment;
    if (self.credit + std::max(key, 0.0f) / self.restStep > (within ? -kMostDebt : 0))
        due = std::min(due, key);
    return std::max(due, 0.0f);
}

void Decorations::Loops(std::span<const float> moments, double time, float length) {
    if (moments.empty() || length <= 0) return;
    const auto at = static_cast<float>(std::fmod(time, length));
    const auto next = std::ranges::upper_bound(moments, at + kLanded);
    auto& self = Registry::Get<Decorations>();
    self.keyAhead =
        std::min(self.keyAhead, next == moments.end() ? length - at + moments.front() : *next - at);
}

void Decorations::AddKeyMoments(std::vector<float>& moments, std::span<const Vec2> points, float length,
                                bool stepped) {
    if (length <= 0) return;
    // Each run of points with one value, between neighbours with others.
    for (size_t first = 1, last = 1; first + 1 < points.size(); first = last + 1) {
        last = first;
        while (last + 1 < points.size() && points[last + 1].y == points[first].y) ++last;
        if (last + 1 == points.size() || points[first - 1].y == points[first].y) continue;
        const float value = points[first].y, before = points[first - 1].y, after = points[last + 1].y;
        const bool furthest = (before - value) * (after - value) > 0;
        const float from = stepped ? points[first].x : points[first - 1].x, back = points[last + 1].x;
        if ((stepped || furthest) && back > from && back - from < kShortMoment) {
            moments.push_back(std::fmod(points[first].x, length));
            moments.push_back(std::fmod(back, length));
        }
    }
    std::ranges::sort(moments);
    moments.erase(std::ranges::unique(moments).begin(), moments.end());
}

void Decorations::Advance(float seconds, bool touched) {
    sinceTouched = touched ? 0 : sinceTouched + seconds;
    gathered += seconds;
    credit = restStep > 0 ? std::min(credit + seconds / restStep, 1.0f) : 1;
    delta = 0;
    const bool within = onKeyMoment && gathered < kShortMoment;
    const bool key = gathered >= keyAhead && credit > (within ? -kMostDebt : 0);
    // A key moment that comes before the next regular step takes its place.
    const bool regular = credit >= 1 && keyAhead - gathered > restStep;
    if (Lively() || key || regular || gathered >= kLongestRestStep) {
        delta = std::exchange(gathered, 0.0f);
        onKeyMoment = key;
        if (!Lively()) credit = std::max(credit - 1, -kMostDebt);
    }
    // Told again by every loop once it has moved.
    keyAhead = std::numeric_limits<float>::infinity();
}

}  // namespace engine
