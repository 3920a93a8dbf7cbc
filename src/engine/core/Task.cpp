/*
 * Builds waits as conditions to poll; a frame or delay counts from the call, not from the
 * co_await.
 */
#include "engine/core/Task.h"

#include "engine/core/Clock.h"

namespace engine {

Wait NextFrame() {
    return {[frame = Clock::Frame()] { return Clock::Frame() > frame; }};
}

Wait EndOfFrame() {
    return {[] { return true; }, true};
}

Wait Seconds(float seconds) {
    return {[due = Clock::Time() + seconds] { return Clock::Time() >= due; }};
}

}  // namespace engine
