#include "engine/audio/AudioClip.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, std::string mp3, std::string_view source)
    : Asset(std::move(clipName)), data(std::make_shared<const std::string>(std::move(mp3))) {
    try {
        length = Mp3Decoder(data).Seconds();
    } catch (const std::exception& error) {
        Log::Error("cannot read the sound {}: {}", source.empty() ? Name() : source, error.what());
    }
}

}  // namespace engine
