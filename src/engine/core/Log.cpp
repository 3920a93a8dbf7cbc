/*
 * Sends each line to the innermost Capture or, without one, to standard error, under a lock
 * because background jobs log too. An exception caught by Guard comes to Unhandled, which offers
 * it to the registered handler and then writes it at a level that depends on the answer.
 */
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
// Indexed by the value of Level, so its size must keep up with that enumeration.
std::array<int, 4> written{};
std::function<bool(const std::exception&)> onUnhandled;

}  // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock held(lock);
    if (capture) {
        capture->lines.push_back({level, std::string(text)});
        return;
    }
    // Counted before the threshold is looked at, so a line too minor to print still shows in
    // Written.
    ++written[static_cast<size_t>(level)];
    if (level < threshold) return;
    // Lines carry outside text, as a service's reply or a file's name, that must not drive the terminal.
    const std::string shown = Printable(text, true);
    std::fprintf(stderr, "%s\n", shown.c_str());
}

void SetThreshold(Level level) { threshold = level; }

int Written(Level level) { return written[static_cast<size_t>(level)]; }

// If the handler throws, `told` stays false, and both its error and the first one are logged as
// unhandled.
void Unhandled(const std::exception& error) {
    bool told = false;
    if (onUnhandled) {
        try {
            told = onUnhandled(error);
        } catch (const std::exception& inHandler) {
            Write(Level::Unhandled,
                  fmt::format("Unhandled error while telling of one: {}", inHandler.what()));
        }
    }
    if (told) {
        Write(Level::Error, fmt::format("Told the player: {}", error.what()));
        return;
    }
    Write(Level::Unhandled, fmt::format("Unhandled error: {}", error.what()));
}

void OnUnhandled(std::function<bool(const std::exception&)> handler) { onUnhandled = std::move(handler); }

// Captures form a stack through `outer`, so they must be destroyed in the reverse order of their
// making.
Capture::Capture() : outer(capture) { capture = this; }

Capture::~Capture() { capture = outer; }

int Capture::Count(Level level, std::string_view containing) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const Line& line) {
        // An empty text is found in any line, so the default argument counts by level alone.
        return line.level == level && line.text.find(containing) != std::string::npos;
    }));
}

}  // namespace engine::Log
