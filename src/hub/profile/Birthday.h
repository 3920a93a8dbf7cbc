#pragma once

#include <string>
#include <string_view>

// A day of the year. February always has its 29th.
struct Birthday {
    static constexpr int kMonths = 12;

    int month = 1;
    int day = 1;

    static int DaysIn(int month);
    // From "03-07". Anything else gives the nearest real day, or the first of January.
    static Birthday Parse(std::string_view text);
    std::string ToText() const;
};
