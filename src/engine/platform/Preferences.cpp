#include "engine/platform/Preferences.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

// The preference file, a JSON object, and the changes that it does not hold yet.
class Store : public Service {
public:
    Store() {
        std::error_code ignored;
        if (!fs::exists(path, ignored)) return;
        try {
            values = ParseJson(ReadFile(path).value_or(""));
            if (!values.is_object()) Fail("an object was expected");
        } catch (const std::exception&) {
            values = Json::object();
            SetAside();
        }
    }
    ~Store() override { Save(); }

    void EndFrame() override { Save(); }

    const Json* Find(const std::string& key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &*entry;
    }

    void Set(const std::string& key, Json value) {
        const Json* old = Find(key);
        if (old && *old == value && old->is_number_float() == value.is_number_float()) return;
        Edit()[key] = std::move(value);
    }

    Json& Edit() {
        changed = true;
        return values;
    }

    void Save() {
        if (!changed) return;
        changed = false;
        if (!WriteFile(path, DumpJson(values))) Log::Error("cannot write the preferences to {}", path);
    }

private:
    // Keeps a damaged file for the player to rescue, beside any that were set aside before.
    void SetAside() const {
        std::error_code error;
        std::string aside = path + ".damaged";
        for (int number = 2; fs::exists(aside, error); ++number)
            aside = fmt::format("{}.damaged{}", path, number);
        fs::rename(path, aside, error);
        Log::Error("{} is damaged; {}", path, error ? error.message() : "it was moved to " + aside);
    }

    const std::string path = Paths::Data() + "/preferences.json";
    Json values = Json::object();
    bool changed = false;
};

Store& TheStore() { return Registry::Get<Store>(); }

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*isKind)() const noexcept) {
    const Json* value = TheStore().Find(key);
    return value && (value->*isKind)() ? value->get<T>() : fallback;
}

}  // namespace

bool HasKey(const std::string& key) { return TheStore().Find(key) != nullptr; }
int GetInt(const std::string& key, int fallback) { return Get(key, fallback, &Json::is_number_integer); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback, &Json::is_number); }
std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Json::is_string);
}

void SetInt(const std::string& key, int value) { TheStore().Set(key, value); }
void SetFloat(const std::string& key, float value) { TheStore().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { TheStore().Set(key, value); }
void DeleteKey(const std::string& key) { TheStore().Edit().erase(key); }
void DeleteAll() { TheStore().Edit().clear(); }
void Save() { TheStore().Save(); }

}  // namespace engine::Preferences
