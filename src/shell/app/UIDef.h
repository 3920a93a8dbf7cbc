#pragma once

#include <map>
#include <string>

// Where the screens' templates are.
class UIDef {
public:
    // From a class's name to its bundle. A screen without a row is in the bundle that is named like it.
    static const std::map<std::string, std::string>& UI2AB();
};
