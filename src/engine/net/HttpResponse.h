#pragma once

#include <chrono>
#include <string>

namespace engine {

// How much of the game's patience and memory one web request may take.
struct HttpLimits {
    std::chrono::milliseconds timeout{15'000};
    size_t maxBodyBytes = 8 << 20;
};

// What a request came back with.
struct HttpResponse {
    // Zero when no server answered, as for a file.
    int status = 0;
    std::string body;
    // Why the connection, the protocol or the file failed; empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

}  // namespace engine
