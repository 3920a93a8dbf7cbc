#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The console. Lines go to standard error with no prefix or time stamp, and with whatever could steer a
// terminal escaped.
namespace engine::Log {

enum class Level { Info, Warning, Error, Unhandled };

void Write(Level level, std::string_view text);
// Lines below this level are not printed.
void SetThreshold(Level level);
// How many lines of the level were written, and not captured, since the program started.
int Written(Level level);

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(values...)));
}
template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}
template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}
void Unhandled(const std::exception& error);
// Lets the game tell the player of an error that reached the engine's edge. The handler answers whether it
// did; such an error is then logged as an error, since the game has dealt with it. An empty one removes it.
void OnUnhandled(std::function<bool(const std::exception&)> handler);

// The engine's edge: runs a callback, and logs what it throws so that the frame can go on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Unhandled(error);
    }
}

// Takes every line written while it lives, in place of the console or an earlier capture.
class Capture {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    int Count(Level level, std::string_view containing = "") const;
    bool Has(Level level, std::string_view containing) const { return Count(level, containing) > 0; }
    void Clear() { lines.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<Line> lines;
    Capture* outer;
};

}  // namespace engine::Log

namespace engine {

template <class... Values>
[[noreturn]] void Fail(fmt::format_string<Values...> format, Values&&... values) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(values...)));
}

}  // namespace engine
