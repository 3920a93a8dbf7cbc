/*
 * Turns epoch milliseconds into the save's UTC text and back; the text holds whole seconds, as Now
 * does, so its moments survive the round trip.
 */
#include "data/defs/UtcTime.h"

#include <fmt/chrono.h>

#include <ctime>

#include "framework/util/DateUtils.h"

UtcTime UtcTime::Now() { return {Kestrel::DateUtils::GetTimeStampSeconds() * 1000}; }

UtcTime UtcTime::Parse(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts)) return {};
    return {std::int64_t{timegm(&parts)} * 1000};
}

std::string UtcTime::ToText() const {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(ms / 1000)));
}
