#pragma once

#include <charconv>

#include "data/phone/PhoneRecords.h"
#include "engine/core/Json.h"

// What the phone's records need to go to and from JSON. Slow to compile: include it in .cpp files only.

inline engine::Json WriteJson(const PhoneTime& time) { return std::to_string(time.ms); }

inline void ReadJson(const engine::Json& json, PhoneTime& time) {
    const auto text = json.get<std::string>();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, time.ms);
    if (error != std::errc() || stop != end) engine::Fail("\"{}\" is not a time", text);
}
