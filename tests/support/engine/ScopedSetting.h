#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets a variable of the environment for as long as it lives. "TZ" changes the time zone.
class ScopedSetting {
public:
    ScopedSetting(const char* variable, const std::string& value) : name(variable) {
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    ~ScopedSetting() { Set(before); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        tzset();
    }

    const char* name;
    std::optional<std::string> before;
};
