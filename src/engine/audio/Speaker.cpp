#include "engine/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <stdexcept>

#include "engine/audio/Mp3Decoder.h"

namespace engine {

namespace {

// Four buffers hold over a third of a second, which outlasts a late feed even at triple pitch.
constexpr size_t kBufferCount = 4;
constexpr size_t kBufferSamples = 4096 * Mp3Decoder::kChannels;

void CloseDevice(ALCdevice* device) { alcCloseDevice(device); }

// On a machine without a sound card the ALSA library prints a screenful of its own complaints while the
// device is looked for. The game says so in one line instead, so they are left out for that moment only.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

ALCdevice* OpenDevice() {
    using SetHandler = int (*)(decltype(&IgnoreAlsa));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    const auto setHandler =
        alsa ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    if (setHandler) setHandler(IgnoreAlsa);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (setHandler) setHandler(nullptr);
    if (alsa) dlclose(alsa);
    return device;
}

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

// A voice's decoder and the ring of OpenAL buffers that it fills.
class Speaker::Stream {
public:
    explicit Stream(std::shared_ptr<Voice> played) : voice(std::move(played)), decoder(voice->mp3) {
        decoder.Seek(voice->startSeconds);
        alGenSources(1, &source);
        alGenBuffers(kBufferCount, buffers.data());
        for (ALuint buffer : buffers) Queue(buffer);
    }

    ~Stream() {
        alDeleteSources(1, &source);
        alDeleteBuffers(kBufferCount, buffers.data());
    }

    // Returns false once there is nothing more to hear.
    bool Feed() {
        if (voice->stopped) return false;
        alSourcef(source, AL_GAIN, voice->gain);
        alSourcef(source, AL_PITCH, voice->pitch);
        for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(buffer);
        }
        if (Read(AL_BUFFERS_QUEUED) == 0) return false;
        // Starts the source, and restarts one that ran dry.
        if (Read(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
        return true;
    }

private:
    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Queue(ALuint buffer) {
        std::array<int16_t, kBufferSamples> samples;
        size_t count = decoder.Read(samples);
        if (count < samples.size() && voice->loop) {
            decoder.Seek(0);
            count += decoder.Read(std::span(samples).subspan(count));
        }
        if (count == 0) return;
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(int16_t)), decoder.SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
    }

    std::shared_ptr<Voice> voice;
    Mp3Decoder decoder;
    ALuint source = 0;
    std::array<ALuint, kBufferCount> buffers{};
};

Speaker::Speaker(Kind kind)
    : device(kind == Kind::Device ? OpenDevice() : alcLoopbackOpenDeviceSOFT(nullptr), CloseDevice),
      context(nullptr, CloseContext) {
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_SHORT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    if (device)
        context.reset(alcCreateContext(device.get(), kind == Kind::Device ? nullptr : kLoopbackFormat));
    if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("no sound device");
}

Speaker::~Speaker() = default;

void Speaker::Play(std::shared_ptr<Voice> voice) {
    if (!voice->stopped) streams.emplace_back(std::move(voice));
}

void Speaker::Feed() {
    streams.remove_if([](Stream& stream) { return !stream.Feed(); });
}

bool Speaker::IsIdle() const { return streams.empty(); }

void Speaker::Render(std::span<int16_t> samples) {
    while (!samples.empty()) {
        Feed();
        const auto piece = samples.first(std::min(samples.size(), kBufferSamples / 2));
        alcRenderSamplesSOFT(device.get(), piece.data(),
                             static_cast<ALCsizei>(piece.size() / Mp3Decoder::kChannels));
        samples = samples.subspan(piece.size());
    }
}

}  // namespace engine
