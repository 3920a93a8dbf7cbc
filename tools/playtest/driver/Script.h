#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/driver/Driver.h"

// Carries out playtest's commands, one to a line.
class Script {
public:
    // The words of a line after the command's name. Quotes keep a word together, and stay on it.
    class Line {
    public:
        explicit Line(std::string_view text) : rest(text) {}

        std::string Word();
        std::string Rest();
        double Number();
        double NumberOr(double fallback);
        bool IsAtEnd() const;

    private:
        std::string_view rest;
    };

    struct Command {
        std::string_view name, arguments, meaning;
        // Gives the answer's value, if it has one.
        std::string (*run)(Script& script, Line& line);
    };

    explicit Script(Driver& gameDriver) : driver(gameDriver) {}

    // Gives the command's value, and throws when it fails.
    std::string Execute(std::string_view line);
    // Runs a file, found from the folder of the one that is running, and throws at its first failure.
    void Include(const std::string& path);
    // Answers each command with a line. False when one failed.
    bool Answer(std::istream& commands, std::ostream& answers, bool stopAtFailure);

    static std::string Help();

    Driver& driver;
    std::string folder = ".";

private:
    // How many scripts it is included in.
    int depth = 0;
};

// The commands that know nothing of this game, and those that do.
const std::vector<Script::Command>& EngineCommands();
const std::vector<Script::Command>& GameCommands();
