#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The class's name without its namespace.
const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string& name = TypeName(typeid(T));
    return name;
}

}  // namespace engine
