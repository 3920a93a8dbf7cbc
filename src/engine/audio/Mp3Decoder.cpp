/*
 * Lets mpg123 read an MP3 out of a shared string through two callbacks that move `offset` along
 * the bytes. The constructor fixes the output as 16-bit stereo and rejects data that yields no
 * format or no positive length. Lengths and seeks are counted in stereo pairs, while Read counts
 * single values.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

Mp3Decoder::Mp3Decoder(std::shared_ptr<const std::string> source)
    : bytes(std::move(source)), handle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    if (!handle) throw std::runtime_error("the MP3 decoder cannot start");

    auto read = [](void* self, void* into, size_t count) -> ssize_t {
        auto& decoder = *static_cast<Mp3Decoder*>(self);
        // `copy` gives fewer bytes near the end and none at it, which mpg123 takes as the end of
        // the file.
        count = decoder.bytes->copy(static_cast<char*>(into), count, decoder.offset);
        decoder.offset += count;
        return static_cast<ssize_t>(count);
    };
    auto seek = [](void* self, off_t distance, int whence) -> off_t {
        auto& decoder = *static_cast<Mp3Decoder*>(self);
        const auto size = static_cast<off_t>(decoder.bytes->size());
        const off_t from = whence == SEEK_SET   ? 0
                           : whence == SEEK_END ? size
                                                : static_cast<off_t>(decoder.offset);
        // Kept between 0 and the size, because `copy` throws when it is told to start past the
        // end.
        decoder.offset = static_cast<size_t>(std::clamp<off_t>(from + distance, 0, size));
        return static_cast<off_t>(decoder.offset);
    };
    mpg123_replace_reader_handle(handle.get(), read, seek, nullptr);
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(handle.get());
    // The rate is left open here, so the one in use has to be read back below.
    mpg123_format2(handle.get(), 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long rate = 0;
    if (mpg123_open_handle(handle.get(), this) != MPG123_OK ||
        mpg123_getformat(handle.get(), &rate, nullptr, nullptr) != MPG123_OK ||
        mpg123_length(handle.get()) <= 0) {
        throw std::runtime_error("not an MP3 file");
    }
    sampleRate = static_cast<int>(rate);
}

float Mp3Decoder::Seconds() const {
    return static_cast<float>(mpg123_length(handle.get())) / static_cast<float>(sampleRate);
}

bool Mp3Decoder::Scan() {
    // Taken before the scan, which replaces this figure with the counted one.
    const off_t promised = mpg123_framelength(handle.get());
    if (mpg123_scan(handle.get()) != MPG123_OK) return false;
    return mpg123_framelength(handle.get()) >= promised;
}

void Mp3Decoder::Seek(float seconds) {
    // 1.5 s at 44100 Hz is pair 66150.
    mpg123_seek(handle.get(), static_cast<off_t>(seconds * static_cast<float>(sampleRate)), SEEK_SET);
}

size_t Mp3Decoder::Read(std::span<int16_t> samples) {
    size_t written = 0;
    mpg123_read(handle.get(), samples.data(), samples.size_bytes(), &written);
    // mpg123 counts bytes: 16384 of them are 8192 samples, or 4096 stereo pairs.
    return written / sizeof(int16_t);
}

}  // namespace engine
