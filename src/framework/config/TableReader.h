#pragma once

#include "engine/core/Json.h"
#include "framework/config/Config.h"

namespace Kestrel {

// Lets Config read the text asset that is named like the table class. Kept apart from Config.h, so that code
// which only looks rows up does not compile the JSON reader.
template <std::derived_from<IStaticConfigBase> T>
void RegisterTable() {
    Config::Register(engine::TypeName<T>(), [](std::string_view text) -> std::unique_ptr<IStaticConfigBase> {
        auto table = std::make_unique<T>();
        engine::FromJson(engine::ParseJson(text), *table);
        return table;
    });
}

}  // namespace Kestrel
