/*
 * Converts between month-day text and a pair of numbers that always name a real day.
 */
#include "hub/profile/Birthday.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"

int Birthday::DaysIn(int month) {
    constexpr int kDays[kMonths] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= kMonths ? kDays[month - 1] : 30;
}

Birthday Birthday::Parse(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, '-');
    if (parts.size() != 2) return {};
    // The month is settled first because it caps the day: "02-31" gives 29 February, and "13-05"
    // gives 5 December.
    const int month = std::clamp(engine::ParseInt(parts[0]).value_or(1), 1, kMonths);
    return {month, std::clamp(engine::ParseInt(parts[1]).value_or(1), 1, DaysIn(month))};
}

std::string Birthday::ToText() const { return fmt::format("{:02}-{:02}", month, day); }
