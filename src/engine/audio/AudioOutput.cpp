/*
 * Hands voices from the game to whatever renders them. Play queues a voice under the mutex and
 * wakes the feeding thread, which makes its own Speaker, takes over the queue and keeps the voices
 * supplied until it is asked to stop. With a loopback, Play and Hear use that Speaker directly on
 * the caller's thread, past the queue.
 */
#include "engine/audio/AudioOutput.h"

#include <utility>

#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace engine {

AudioOutput::AudioOutput() : silent(Run::IsHeadless()) {
    if (!silent) thread = std::jthread([this](std::stop_token stop) { FeedDevice(stop); });
}

// `thread` is the last member, so it is stopped and joined before the mutex and the queue that it
// uses are destroyed.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Play(std::shared_ptr<Voice> voice) {
    if (loopback) return loopback->Play(std::move(voice));
    const std::scoped_lock held(mutex);
    if (silent) return;
    arrivals.push_back(std::move(voice));
    wake.notify_one();
}

void AudioOutput::UseLoopback() { loopback = std::make_unique<Speaker>(Speaker::Kind::Loopback); }

std::vector<int16_t> AudioOutput::Hear(float seconds) {
    // Half a second is 22050 stereo pairs, so 44100 samples; without a loopback they stay zero.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * Speaker::kLoopbackRate) *
                                 Mp3Decoder::kChannels);
    if (loopback) loopback->Render(samples);
    return samples;
}

void AudioOutput::FeedDevice(std::stop_token stop) {
    constexpr std::chrono::milliseconds kFeedInterval{20};
    try {
        Speaker speaker(Speaker::Kind::Device);
        while (!stop.stop_requested()) {
            std::unique_lock held(mutex);
            const auto hasArrivals = [this] { return !arrivals.empty(); };
            if (speaker.IsIdle()) {
                wake.wait(held, stop, hasArrivals);
            } else {
                wake.wait_for(held, stop, kFeedInterval, hasArrivals);
            }
            // Taken under the lock but decoded outside it, so that Play does not wait for
            // decoding.
            const auto voices = std::exchange(arrivals, {});
            held.unlock();

            for (const auto& voice : voices) speaker.Play(voice);
            speaker.Feed();
        }
    } catch (const std::exception& error) {
        Log::Warning("{}: the game runs silent", error.what());
        const std::scoped_lock held(mutex);
        silent = true;
        arrivals.clear();
    }
}

}  // namespace engine
