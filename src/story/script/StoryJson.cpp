/*
 * Turns story, role and audio JSON into records and back, through the field lists that the records
 * declare. An overload of NamesOf is what makes an enumeration a NamedEnum, and so brings ReadJson
 * and WriteJson into play for it. ParseStory checks the steps one by one, so a bad step costs only
 * itself, while text that is not an object of steps throws to the caller.
 */
#include "story/script/StoryJson.h"

#include <algorithm>
#include <array>

#include "engine/core/Json.h"

using engine::Json;

namespace Def {

// The names of each enumeration's values, in order.
static constexpr auto NamesOf(TargetType) { return std::array{"player", "role1", "role2", "role3", "other"}; }
static constexpr auto NamesOf(DrawingTargetType) { return std::array{"player", "role"}; }
static constexpr auto NamesOf(Align) { return std::array{"center", "left", "right"}; }
static constexpr auto NamesOf(Show) { return std::array{"direct", "fadeIn"}; }
static constexpr auto NamesOf(Hide) { return std::array{"direct", "fadeOut"}; }
static constexpr auto NamesOf(MusicLoopRule) { return std::array{"appointStoryItem", "endStory"}; }

template <class T>
concept NamedEnum = requires(T value) {
    NamesOf(value);
};

template <NamedEnum Enum>
static void ReadJson(const Json& json, Enum& value) {
    // A name's position in NamesOf becomes the value, so "left" gives 1 for Align. The names must
    // therefore stay in the order of the enumerators.
    int number = 0;
    if (json.is_string()) {
        const auto names = NamesOf(value);
        const auto name = std::find(names.begin(), names.end(), json.get<std::string>());
        if (name == names.end()) engine::Fail("{} is not one of its values", engine::DumpJson(json));
        number = static_cast<int>(name - names.begin());
    } else {
        engine::FromJson(json, number);
    }
    value = static_cast<Enum>(number);
}

template <NamedEnum Enum>
static Json WriteJson(Enum value) {
    const auto names = NamesOf(value);
    const auto index = static_cast<size_t>(value);
    // ReadJson takes a number even beyond the names; such a value is written back as the same
    // number.
    return index < names.size() ? Json(names[index]) : Json(static_cast<int>(value));
}

static bool Has(const Json& json, const char* member) {
    return json.contains(member) && !json[member].is_null();
}

static StepPtr ParseStep(const std::string& key, const Json& json) {
    const std::optional<int> id = engine::ParseInt(key);
    if (!id) engine::Fail("its key is not a number");
    if (!json.is_object()) engine::Fail("it is not an object");

    auto step = std::make_shared<ConfigStory>();
    engine::FromJson(json, *step);
    // The key decides the id, over an id field inside the object, so this has to come after
    // FromJson.
    step->id = *id;
    if (Has(json, "dialog") && !Has(json["dialog"], "contents")) engine::Fail("its dialog has no contents");
    for (const ConfigDrawing& drawing : step->drawings) {
        // A drawing that leaves out its type counts as the player's, whose value is 0, and needs
        // no path.
        if (!drawing.IsPlayer() && drawing.path.empty()) engine::Fail("a drawing has no path");
    }
    return step;
}

Steps ParseStory(std::string_view text, const std::string& fileName) {
    const Json file = engine::ParseJson(text);
    if (!file.is_object()) engine::Fail("an object of steps was expected");

    Steps steps;
    for (auto entry = file.begin(); entry != file.end(); ++entry) {
        try {
            steps.push_back(ParseStep(entry.key(), entry.value()));
        } catch (const std::exception& error) {
            engine::Log::Error("story {}: step \"{}\" is skipped: {}", fileName, entry.key(), error.what());
        }
    }
    // Keys are text, in which "10" sorts before "9", so the order is made by the parsed id. Steps
    // with equal ids keep the order in which they were read.
    std::ranges::stable_sort(steps, {}, &ConfigStory::id);
    return steps;
}

Entries<ConfigRole> ParseRoles(std::string_view text) {
    return engine::FromJsonText<Entries<ConfigRole>>(text);
}

ConfigAudio ParseAudio(std::string_view text) { return engine::FromJsonText<ConfigAudio>(text); }

std::string ToText(const ConfigStory& step) { return engine::ToJsonText(step); }

std::string ToText(const ConfigAudio& audio) { return engine::ToJsonText(audio); }

}  // namespace Def
