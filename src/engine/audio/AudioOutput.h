#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Speaker;
struct Voice;

// Where a run's sound goes. The device is opened and fed on a thread of its own, so no frame waits for it. A
// run that is headless, or finds no device, drops every voice undecoded.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    void Play(std::shared_ptr<Voice> voice);

    // Sends the voices that a headless run starts from now on to a mix that Hear reads.
    void UseLoopback();
    // The next stereo samples of that mix.
    std::vector<int16_t> Hear(float seconds);

private:
    void FeedDevice(std::stop_token stop);

    std::unique_ptr<Speaker> loopback;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<std::shared_ptr<Voice>> arrivals;
    bool silent = true;
    std::jthread thread;
};

}  // namespace engine
