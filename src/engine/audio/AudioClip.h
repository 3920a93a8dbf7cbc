#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound or a piece of music. It stays compressed in memory and is decoded as it plays.
class AudioClip {
public:
    // Making a clip is cheap and safe on any thread.
    AudioClip(std::string name, std::string mp3);

    const std::string& Name() const { return name; }
    // In seconds; 0 unless the clip is loaded.
    float Length() const { return length; }
    // False when the bytes are not a sound that can be played.
    bool IsLoaded() const { return length > 0; }
    const std::shared_ptr<const std::string>& Data() const { return data; }

private:
    std::string name;
    std::shared_ptr<const std::string> data;
    float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
