#pragma once

// How full a stress bar is, from 0 to 1. Stress can be above its limit, which falls as weight returns.
inline float StressShare(int stress, int limit) {
    return stress >= limit ? 1 : static_cast<float>(stress) / static_cast<float>(limit);
}
