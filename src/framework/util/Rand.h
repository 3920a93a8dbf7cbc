#pragma once

#include <optional>
#include <vector>

namespace Kestrel {

// Uniform draws from the run's generator. Bounds may come in either order.
class Rand {
public:
    // From the smaller bound up to, but not including, the larger.
    static int randInt(int min, int max);
    // Both bounds included.
    static float randFloat(float min, float max);
    // Takes `count` entries out of the list at random; none, and the list untouched, when it is too short.
    static std::optional<std::vector<int>> randArr(std::vector<int>& lstData, int count);
};

// A generator that gives the same sequence in every run. Bounds may come in either order.
class CheatRand {
public:
    // From the smaller bound up to, but not including, the larger plus one.
    static float randFloat(float min, float max);
    // Both bounds included.
    static int randInt(int min, int max);
};

}  // namespace Kestrel
