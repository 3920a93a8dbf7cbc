#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace Kestrel {

// The device's clock as Unix time.
class DateUtils {
public:
    static std::int64_t GetTimeStampSeconds() { return GetTimeStampMilSeconds() / 1000; }
    static std::int64_t GetTimeStampMilSeconds() { return engine::Clock::NowMs(); }
};

}  // namespace Kestrel
