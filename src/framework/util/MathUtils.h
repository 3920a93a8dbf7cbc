#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Kestrel {

// Rounding, near-equality and the short form of large numbers.
class MathUtils {
public:
    static constexpr double ZeroToLerance = 0.000001;

    // To `byteNum` decimals, halves to the even neighbour.
    static float Roundf(float input, std::uint8_t byteNum);

    static bool IsZero(float value);
    static bool IsNearZero(float a, float b) { return IsZero(a - b); }
    // Depth is not compared.
    template <class Vector>
    static bool IsVectorNearEqual(const Vector& a, const Vector& b) {
        return IsNearZero(a.x, b.x) && IsNearZero(a.y, b.y);
    }

    // With the Chinese units for large numbers: 123456 is "12.35万".
    static std::string GetFormatNum(std::int64_t value);

    // The nearest value that an amount can have: not below 0, and no more than fits in an int.
    static constexpr int ClampToAmount(std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
    }
};

}  // namespace Kestrel
