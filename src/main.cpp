/*
 * Fills the host's options from the command line and hands StartGame to the window, whose result
 * becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "shell/app/StartGame.h"

int main(int argc, char** argv) {
    engine::HostOptions options{.title = "Pelzora · 海风慢慢写",
                                .dataFolder = engine::DefaultDataFolder("pelzora"),
                                .canvas = kCanvasSize};
    std::string size;

    CLI::App app("Pelzora: a young writer starts again by the sea.", "pelzora");
    // The default folder is already in the options here, which lets capture_default_str show it in
    // the help.
    app.add_option("--data", options.dataFolder, "Where the saves are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--content", options.contentFolder, "The content, if not that built beside the program")
        ->type_name("DIR");
    app.add_option("--size", size,
                   "The window's size, if not the largest that fits; too large, it shrinks to fit")
        ->type_name("WxH");
    app.add_option("--frames", options.frameLog,
                   "Writes when each frame began, whether it drew and what it first showed, to a file")
        ->type_name("FILE");
    // The macro returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(app, argc, argv);

    try {
        // Inside the try, so an exception from parsing is logged and gives exit code 1.
        if (!size.empty()) options.size = engine::ParseSize(size);
        return engine::RunInWindow(options, StartGame);
    } catch (const std::exception& error) {
        engine::Log::Error("pelzora: {}", error.what());
        return 1;
    }
}
