/*
 * Keeps one set of frame counters in the Registry, which Advance moves on by a frame, and converts
 * between Unix milliseconds and local calendar time. NowMs reads the system clock, unless the
 * run's options give a virtual start; then it follows frame time and skipped time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Registry.h"
#include "engine/core/Run.h"

namespace engine {
namespace {

Clock& Self() { return Registry::Get<Clock>(); }

std::tm LocalParts(int64_t unixMs) {
    const std::time_t seconds = unixMs / 1000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

float Clock::DeltaTime() { return Self().deltaTime; }
double Clock::Time() { return Self().time; }
int64_t Clock::Frame() { return Self().frame; }

int64_t Clock::NowMs() {
    if (const auto start = Run::Options().virtualClockMs) {
        // A start of 1000 with 2.5 s of frames and 60 s skipped gives 63500. Skipped time is kept
        // apart, so Time() does not jump.
        return *start + std::llround((Self().time + Self().skipped) * 1000);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Clock::ToLocal(int64_t unixMs) {
    const std::tm t = LocalParts(unixMs);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

int64_t Clock::FromLocal(const DateTime& local) {
    // A tm_isdst of -1 leaves it to mktime to find out whether summer time applies. The weekday is
    // not used, and a day past the month's end rolls over into the next month.
    std::tm parts{.tm_sec = local.second,
                  .tm_min = local.minute,
                  .tm_hour = local.hour,
                  .tm_mday = local.day,
                  .tm_mon = local.month - 1,
                  .tm_year = local.year - 1900,
                  .tm_isdst = -1};
    return static_cast<int64_t>(std::mktime(&parts)) * 1000;
}

int Clock::UtcOffsetSeconds(int64_t unixMs) { return static_cast<int>(LocalParts(unixMs).tm_gmtoff); }

void Clock::Skip(double seconds) { Self().skipped += seconds; }

void Clock::Advance(float seconds) {
    deltaTime = seconds;
    time += seconds;
    ++frame;
}

}  // namespace engine
