#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// One playing of a clip. The game's thread turns the knobs; the thread that feeds the speaker reads them.
struct Voice {
    std::shared_ptr<const std::string> mp3;
    float startSeconds = 0;
    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;
};

// An OpenAL device and the voices on it. Every voice is decoded just ahead of what is heard, never whole.
// A speaker is used only on the thread that made it.
class Speaker {
public:
    enum class Kind { Device, Loopback };
    static constexpr int kLoopbackRate = 44100;

    // Throws std::runtime_error when there is no such device.
    explicit Speaker(Kind kind);
    ~Speaker();

    void Play(std::shared_ptr<Voice> voice);
    // Applies the voices' knobs, tops up their queues and drops those that have ended.
    void Feed();
    bool IsIdle() const;
    // Mixes the next stereo samples of a loopback speaker.
    void Render(std::span<int16_t> samples);

private:
    class Stream;

    std::unique_ptr<ALCdevice_struct, void (*)(ALCdevice_struct*)> device;
    std::unique_ptr<ALCcontext_struct, void (*)(ALCcontext_struct*)> context;
    std::list<Stream> streams;
};

}  // namespace engine
