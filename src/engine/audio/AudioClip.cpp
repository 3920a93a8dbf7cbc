#include "engine/audio/AudioClip.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, std::string mp3, std::string_view source)
    : Asset(std::move(clipName)), data(std::make_shared<const std::string>(std::move(mp3))) {
    const std::string_view named = source.empty() ? std::string_view(Name()) : source;
    try {
        Mp3Decoder decoder(data);
        // What is there still plays, but a damaged file must not pass unnoticed.
        if (!decoder.Scan()) Log::Error("the sound {} is cut short", named);
        length = decoder.Seconds();
    } catch (const std::exception& error) {
        Log::Error("cannot read the sound {}: {}", named, error.what());
    }
}

}  // namespace engine
