#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A sound or a piece of music. It stays compressed in memory and is decoded as it plays.
class AudioClip : public Asset {
public:
    // Making a clip is cheap and safe on any thread. `source` names the file in an error line, if not `name`.
    AudioClip(std::string name, std::string mp3, std::string_view source = {});

    // In seconds; 0 unless the clip is loaded.
    float Length() const { return length; }
    // False when the bytes are not a sound that can be played.
    bool IsLoaded() const { return length > 0; }
    const std::shared_ptr<const std::string>& Data() const { return data; }

private:
    std::shared_ptr<const std::string> data;
    float length = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
