/*
 * Rounds floats, tests them against a small tolerance, and shortens large integers by walking a
 * table of limits.
 */
#include "framework/util/MathUtils.h"

#include <fmt/core.h>

#include <cmath>

namespace Kestrel {
namespace {

// Values below `limit` are divided by `divisor` and rounded, which leaves whole units or hundredths of one.
struct ShortForm {
    std::int64_t limit;
    float divisor;
    int partsPerUnit;
    const char* unit;
};

constexpr std::int64_t kFirstShortened = 10'000;
// Limits must ascend, because the first row whose limit lies above the value is used.
constexpr ShortForm kShortForms[] = {
    {1'000'000, 1e2f, 100, "万"},
    {100'000'000, 1e4f, 1, "万"},
    {10'000'000'000, 1e6f, 100, "亿"},
    {100'000'000'000, 1e8f, 1, "亿"},
    {100'000'000'000'000, 1e10f, 100, "兆"},
    {10'000'000'000'000'000, 1e12f, 1, "兆"},
};

}  // namespace

float MathUtils::Roundf(float input, std::uint8_t byteNum) {
    const float scale = std::pow(10.0f, static_cast<float>(byteNum));
    return std::nearbyint(input * scale) / scale;
}

bool MathUtils::IsZero(float value) { return std::abs(value) < ZeroToLerance; }

std::string MathUtils::GetFormatNum(std::int64_t value) {
    for (const ShortForm& form : kShortForms) {
        if (value < kFirstShortened || value >= form.limit) continue;
        // 123456 takes the first row: 1234.56 rounds to 1235 parts, and 1235 / 100 gives 12.35.
        // 1234567 takes the second: 123.4567 rounds to 123, with no decimals.
        const double parts = std::nearbyint(static_cast<float>(value) / form.divisor);
        return fmt::format("{}{}", parts / form.partsPerUnit, form.unit);
    }
    // Reached by values below 10,000, negative ones included, and by those at or past the last
    // limit.
    return std::to_string(value);
}

}  // namespace Kestrel
