/*
 * Filters messages against one shared threshold and passes the rest to the engine's log, so a
 * level set anywhere holds for later calls everywhere.
 */
#include "framework/util/KLogger.h"

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"

namespace Kestrel {
namespace {

struct Threshold : Singleton<Threshold> {
    LogLevel logLevel = LogLevel::DEBUG;
};

}  // namespace

void KLogger::SetLogLevel(LogLevel level) { Threshold::Instance().logLevel = level; }

void KLogger::Log(LogLevel level, std::string_view msg) {
    const LogLevel threshold = Threshold::Instance().logLevel;
    // OFF has the lowest value, so the comparison alone would let every level through; it needs a
    // test of its own.
    if (threshold == LogLevel::OFF || level < threshold) return;

    using Output = engine::Log::Level;
    switch (level) {
        case LogLevel::DEBUG: return engine::Log::Write(Output::Info, msg);
        case LogLevel::WARNING: return engine::Log::Write(Output::Warning, msg);
        case LogLevel::ERROR: return engine::Log::Write(Output::Error, msg);
        default: return;
    }
}

}  // namespace Kestrel
