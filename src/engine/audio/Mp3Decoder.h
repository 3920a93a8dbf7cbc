#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace engine {

// Decodes an MP3 held in memory a piece at a time, to 16-bit stereo.
class Mp3Decoder {
public:
    static constexpr int kChannels = 2;

    // Throws std::runtime_error when the bytes are not MP3.
    explicit Mp3Decoder(std::shared_ptr<const std::string> bytes);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int SampleRate() const { return sampleRate; }
    // As the file's header gives it, until Scan has counted the frames.
    float Seconds() const;
    // Counts the frames that are there, and gives false when they are fewer than the header promises, as in
    // a file that was cut short. Reads the whole file, and leaves the decoder at its start.
    bool Scan();
    void Seek(float seconds);
    // Returns how many samples were written: fewer than asked for only at the end.
    size_t Read(std::span<int16_t> samples);

private:
    std::shared_ptr<const std::string> bytes;
    size_t offset = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle;
    int sampleRate = 0;
};

}  // namespace engine
