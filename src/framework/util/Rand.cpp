#include "framework/util/Rand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "framework/core/Singleton.h"

namespace Kestrel {
namespace {

// A linear congruential sequence, worked in 32-bit floats: their rounding is part of it.
struct Sequence : Singleton<Sequence> {
    static constexpr float kMultiplier = 9301;
    static constexpr float kIncrement = 49297;
    static constexpr float kModulus = 233280;

    float NextFraction() {
        Seed = std::fmod(Seed * kMultiplier + kIncrement, kModulus);
        return Seed / kModulus;
    }

    float Seed = 1;
};

}  // namespace

int Rand::randInt(int min, int max) { return engine::Random::Range(std::min(min, max), std::max(min, max)); }

// The generator stops short of its upper end, so it is asked for one float more, and what rounding carries
// past the larger bound is brought back to it.
float Rand::randFloat(float min, float max) {
    const auto [low, high] = std::minmax(min, max);
    const float beyond = std::nextafter(high, std::numeric_limits<float>::infinity());
    return std::min(engine::Random::Range(low, beyond), high);
}

std::optional<std::vector<int>> Rand::randArr(std::vector<int>& lstData, int count) {
    if (std::ssize(lstData) < count) return std::nullopt;
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const auto pick = lstData.begin() + randInt(0, static_cast<int>(lstData.size()));
        drawn.push_back(*pick);
        lstData.erase(pick);
    }
    return drawn;
}

float CheatRand::randFloat(float min, float max) {
    const auto [low, high] = std::minmax(min, max);
    return low + ((high - low) + 1) * Sequence::Instance().NextFraction();
}

int CheatRand::randInt(int min, int max) {
    return static_cast<int>(std::floor(randFloat(static_cast<float>(min), static_cast<float>(max))));
}

}  // namespace Kestrel
