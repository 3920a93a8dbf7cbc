#include "playtest/driver/Script.h"

const std::vector<Script::Command>& GameCommands() {
    static const std::vector<Script::Command> commands = {};
    return commands;
}
