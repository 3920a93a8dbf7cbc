/*
 * Turns a type's runtime name into a readable one without its scope, and keeps it in a table so
 * that each type is worked out once.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace engine {

const std::string& TypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        const std::string full = demangled ? demangled : type.name();
        std::free(demangled);
        // Searching back from the first '<' leaves template arguments whole:
        // "engine::Future<engine::Vec2>" gives "Future<engine::Vec2>".
        const size_t scope = full.rfind("::", full.find('<'));
        entry->second = scope == std::string::npos ? full : full.substr(scope + 2);
    }
    return entry->second;
}

}  // namespace engine
