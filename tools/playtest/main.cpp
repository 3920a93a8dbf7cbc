/*
 * Turns the command line into RunOptions, plays one script from a file or standard input, and
 * makes an exit code of the outcome. Play builds the Driver and a Script on it, and the log's
 * error counts are read once it has returned. An exception on the way, such as one for a malformed
 * size, is logged and ends in 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/core/Log.h"
#include "playtest/driver/Script.h"

using namespace engine;

namespace {

constexpr int kLongestSide = 8192;

bool Play(const RunOptions& options, const std::string& file) {
    std::ifstream commands(file);
    // On some platforms a directory opens as a stream and then yields no lines, which would pass
    // as a script without commands.
    if (!file.empty() && (!commands || std::filesystem::is_directory(file))) Fail("{} cannot be read", file);
    Driver driver(options);
    Script script(driver);
    // Standard input goes on after a failure, and its includes are found from the working folder.
    // A file stops at its first failure.
    if (file.empty()) return script.Answer(std::cin, std::cout, false);
    script.folder = std::filesystem::absolute(file).parent_path();
    return script.Answer(commands, std::cout, true);
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    std::string size = "750x1334", clock = Driver::kUsualClock, file;
    uint32_t seed = 1;
    bool strict = false, quiet = false;

    CLI::App app("Plays Pelzora with no display, on a virtual clock.", "playtest");
    app.add_option("--data", options.dataFolder, "The save; by default a fresh one, removed afterwards")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The content, if not that built beside the program")
        ->type_name("DIR");
    app.add_option("--size", size, "The display")->type_name("WxH")->capture_default_str();
    app.add_option("--seed", seed, "For the random numbers")->capture_default_str();
    app.add_option("--clock", clock, "The local time to start at")->capture_default_str();
    app.add_flag("--strict", strict, "Fail on any error line, not only on an unhandled one");
    app.add_flag("-q,--quiet", quiet, "Log only warnings and errors");
    app.add_option("script", file, "The commands; by default from standard input");
    app.footer(Script::Help());
    CLI11_PARSE(app, argc, argv);

    if (quiet) Log::SetThreshold(Log::Level::Warning);
    try {
        // A display of its own, which is drawn whole.
        options.screenSize = ParseSize(size, kLongestSide);
        options.virtualClockMs = Driver::ParseClock(clock);
        options.seed = seed;
        const bool passed = Play(options, file);
        // The Driver was local to Play, so errors logged as it shut down count too. After a script
        // that passed, two plain error lines give 0, or 1 with --strict.
        const int errors =
            Log::Written(Log::Level::Unhandled) + (strict ? Log::Written(Log::Level::Error) : 0);
        return passed && errors == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        Log::Error("playtest: {}", error.what());
        return 1;
    }
}
