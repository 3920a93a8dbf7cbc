#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/Strings.h"

namespace engine::Log {
namespace {

// The console belongs to the process, not to a run.
std::mutex lock;
Level threshold = Level::Info;
Capture* capture = nullptr;
std::array<int, 4> written{};

}  // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock held(lock);
    if (capture) {
        capture->lines.push_back({level, std::string(text)});
        return;
    }
    ++written[static_cast<size_t>(level)];
    if (level < threshold) return;
    // Lines carry outside text, as a service's reply or a file's name, that must not drive the terminal.
    const std::string shown = Printable(text, true);
    std::fprintf(stderr, "%s\n", shown.c_str());
}

void SetThreshold(Level level) { threshold = level; }

int Written(Level level) { return written[static_cast<size_t>(level)]; }

void Unhandled(const std::exception& error) {
    Write(Level::Unhandled, fmt::format("Unhandled error: {}", error.what()));
}

Capture::Capture() : outer(capture) { capture = this; }

Capture::~Capture() { capture = outer; }

int Capture::Count(Level level, std::string_view containing) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const Line& line) {
        return line.level == level && line.text.find(containing) != std::string::npos;
    }));
}

}  // namespace engine::Log
