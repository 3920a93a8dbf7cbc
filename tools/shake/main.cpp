/*
 * Puts a Shaker through a number of random actions and prints its record as a playtest script when
 * the play throws or crashes. One seed serves the game, the Shaker's dice and the replay line. The
 * crash handlers reach the record through a global pointer, which is set once the Shaker exists
 * and cleared before it is destroyed.
 */
#include <sanitizer/common_interface_defs.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <optional>

#include "engine/core/Log.h"
#include "shake/Shaker.h"

using namespace engine;

namespace {

// The default of 10,000 actions makes 25 homecomings. What GoHome plays is not counted as actions.
constexpr int kActionsBetweenHomecomings = 400;

// For the report of a crash, which comes with no stack to carry it.
const Shaker* running = nullptr;
uint32_t seed = 1;

void PrintReplay() {
    if (!running) return;
    std::printf("# To replay: playtest --seed %u FILE, with these lines as the file.\n", seed);
    // The pointer is cleared before the first line is printed, so a crash during or after the
    // printing does not start it again.
    for (const std::string& command : std::exchange(running, nullptr)->Record()) std::puts(command.c_str());
    // The signal handler leaves by _Exit, which need not flush, so the replay could be lost
    // without this.
    std::fflush(stdout);
}

void PrintReplayOnCrash() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(PrintReplay);
#else
    for (const int number : {SIGSEGV, SIGABRT, SIGFPE}) {
        std::signal(number, [](int caught) {
            PrintReplay();
            // A segmentation fault, 11 on Linux, ends as 139, the way a shell reports it.
            std::_Exit(128 + caught);
        });
    }
#endif
}

}  // namespace

int main(int argc, char** argv) {
    int actions = 10'000;
    std::string start;
    bool print = false, tolerant = false;
    // The clock that playtest also starts at by default, so the replay line need not name one.
    RunOptions options{.virtualClockMs = Driver::ParseClock(Driver::kUsualClock)};
    CLI::App app("Plays Pelzora at random, and prints a script that replays any failure.", "shake");
    app.add_option("--seed", seed, "For the game's random numbers and the player's")->capture_default_str();
    app.add_option("--actions", actions, "How many taps, drags, waits and so on")->capture_default_str();
    app.add_option("--data", options.dataFolder, "The save; by default a fresh one")->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The content, if not the built one")->type_name("DIR");
    app.add_flag("--print", print, "Print the script even when nothing failed");
    app.add_flag("--tolerant", tolerant, "Play on after error lines, as damaged files call for");
    app.add_option("script", start, "A playtest script that makes the save to start from")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    Log::SetThreshold(Log::Level::Error);
    options.seed = seed;
    // A folder in use by another copy, or no content, is said in one line like any other failure.
    std::optional<Driver> driver;
    try {
        driver.emplace(options);
    } catch (const std::exception& error) {
        Log::Error("shake: {}", error.what());
        return 1;
    }
    Shaker shaker(*driver, seed, tolerant);
    running = &shaker;
    PrintReplayOnCrash();
    try {
        // Goes through Play so that it stands first in the record. The path is absolute, which
        // lets a replay find the script from another folder.
        if (!start.empty()) shaker.Play("include " + std::filesystem::absolute(start).string());
        for (int done = 1; done <= actions; ++done) {
            shaker.Act();
            if (done % kActionsBetweenHomecomings == 0) shaker.GoHome();
        }
    } catch (const std::exception& error) {
        PrintReplay();
        Log::Error("shake: {}", error.what());
        return 1;
    }
    if (print) PrintReplay();
    // The Shaker is destroyed before the driver as main ends, and a crash from then on must not
    // read its record.
    running = nullptr;
    // The # makes this a comment to playtest, so output saved with --print still runs as a script.
    std::printf("# %zu commands, on the screens", shaker.Record().size());
    for (const std::string& screen : shaker.ScreensSeen()) std::printf(" %s", screen.c_str());
    std::puts("");
}
