#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A moment as the save keeps it: to the second, and the same in every time zone.
// engine::Clock::ToLocal(time.ms) puts it on the player's calendar.
struct UtcTime {
    std::int64_t ms = 0;  // since 1970

    // By the device's clock.
    static UtcTime Now();
    // To and from "2024-05-07 13:30:00". Any other text reads as the zero moment.
    static UtcTime Parse(const std::string& text);
    std::string ToText() const;

    auto operator<=>(const UtcTime&) const = default;
};
