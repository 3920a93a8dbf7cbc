#pragma once

#include <cstdint>

namespace engine {

// A moment on the device's calendar, in its time zone. Months and days count from 1; Sunday is weekday 0.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;
};

// Frame time and the device's clock.
class Clock {
public:
    // Seconds that the last frame took, and since the run began.
    static float DeltaTime();
    static double Time();
    static int64_t Frame();

    // Milliseconds since 1970, UTC.
    static int64_t NowMs();
    static DateTime LocalNow() { return ToLocal(NowMs()); }
    static DateTime ToLocal(int64_t unixMs);
    static int64_t FromLocal(const DateTime& local);
    // How far the time zone is ahead of UTC at that moment.
    static int UtcOffsetSeconds(int64_t unixMs);

    // Moves a virtual clock on with no frame in between, as a device asleep would.
    static void Skip(double seconds);

private:
    friend class Run;
    void Advance(float seconds);

    float deltaTime = 0;
    double time = 0;
    double skipped = 0;
    int64_t frame = 0;
};

}  // namespace engine
