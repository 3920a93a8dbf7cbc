#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Kestrel {

enum class LogLevel { OFF = 0, DEBUG = 1, WARNING = 3, ERROR = 4, FATAL = 5 };

// The framework's levelled logger. Messages take numbered placeholders: KLogger::D("{0} of {1}", found, all).
class KLogger {
public:
    // Messages below this level are dropped; OFF drops them all. A run starts at DEBUG.
    static void SetLogLevel(LogLevel level);
    // FATAL has no output of its own, and so writes nothing.
    static void Log(LogLevel level, std::string_view msg);

    template <class... Values>
    static void D(fmt::format_string<Values...> msg, Values&&... ps) {
        Log(LogLevel::DEBUG, fmt::vformat(msg, fmt::make_format_args(ps...)));
    }
    template <class... Values>
    static void W(fmt::format_string<Values...> msg, Values&&... ps) {
        Log(LogLevel::WARNING, fmt::vformat(msg, fmt::make_format_args(ps...)));
    }
    template <class... Values>
    static void E(fmt::format_string<Values...> msg, Values&&... ps) {
        Log(LogLevel::ERROR, fmt::vformat(msg, fmt::make_format_args(ps...)));
    }
    template <class... Values>
    static void F(fmt::format_string<Values...> msg, Values&&... ps) {
        Log(LogLevel::FATAL, fmt::vformat(msg, fmt::make_format_args(ps...)));
    }
};

}  // namespace Kestrel
