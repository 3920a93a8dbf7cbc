/*
 * Draws numbers from one generator, made at the first draw of a run and seeded from its options
 * or, without a seed, from the system.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Registry.h"
#include "engine/core/Run.h"

namespace engine::Random {
namespace {

struct Generator {
    std::mt19937 bits{Run::Options().seed ? *Run::Options().seed : std::random_device()()};
};

}  // namespace

int Range(int min, int max) {
    // The integer distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2. An
    // empty range draws nothing and leaves the sequence where it was.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Registry::Get<Generator>().bits);
}

float Range(float min, float max) {
    return max <= min ? min : std::uniform_real_distribution(min, max)(Registry::Get<Generator>().bits);
}

}  // namespace engine::Random
