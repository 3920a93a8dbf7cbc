#pragma once

#include "data/util/GameUtil.h"
#include "engine/core/Json.h"

// Records kept in the local store as JSON text. Slow to compile: include it in .cpp files only.
namespace StoredJson {

// T{} when nothing is stored. So too when the text cannot be read, which is then reported and left unharmed.
template <class T>
T Load(const std::string& key) {
    const auto text = GameUtil::GetLocalStorageItem<std::string>(key);
    try {
        if (!text.empty()) return engine::FromJsonText<T>(text);
    } catch (const std::exception& error) {
        GameUtil::SetAside(key, error.what());
    }
    return T{};
}

template <class T>
void Save(const std::string& key, const T& record) {
    GameUtil::SetLocalStorageItem(key, engine::ToJsonText(record));
}

}  // namespace StoredJson
