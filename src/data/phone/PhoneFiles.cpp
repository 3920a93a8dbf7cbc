/*
 * Builds the paths of the phone's content files and turns their text into records. Parse converts
 * the JSON first, then walks the records and the JSON side by side to make sure that no list is
 * absent at any depth. One bad record rejects the whole text.
 */
#include "data/phone/PhoneFiles.h"

#include "data/phone/PhoneRecords.h"
#include "data/util/PathUtil.h"
#include "engine/core/Json.h"

namespace PhoneFiles {
namespace {

// Takes the fields that are not vectors, which need no check; a vector field picks the overload
// below.
template <class Value>
void RequireLists(const engine::Json&, const char*, const Value&) {}

// Fails unless `parent` has the list, and each record in it has its own lists in turn.
template <class Element>
void RequireLists(const engine::Json& parent, const char* name, const std::vector<Element>& list);

template <class Element>
void RequireListsOfEach(const engine::Json& array, const std::vector<Element>& list) {
    // Elements that are not records, such as the ints of an id list, have no fields to look into.
    if constexpr (engine::Record<Element>) {
        // Index i must mean the same record in both, so the list has to come from this very array.
        for (size_t i = 0; i < list.size(); ++i) {
            engine::ForEachField(
                list[i], [&](const char* name, const auto& field) { RequireLists(array[i], name, field); });
        }
    }
}

template <class Element>
void RequireLists(const engine::Json& parent, const char* name, const std::vector<Element>& list) {
    const auto array = parent.find(name);
    // An empty array passes; an absent name or a value of another kind, such as null, does not.
    if (array == parent.end() || !array->is_array()) engine::Fail("a record lacks the list \"{}\"", name);
    RequireListsOfEach(*array, list);
}

}  // namespace

std::string ContentPath(std::string_view name) {
    return fmt::format("{}{}.json", PathUtil::GetAssetsPhonePath(), name);
}

std::string ChatScriptPath(int topicId) { return ContentPath(fmt::format("/Story/topicStory{}", topicId)); }

std::string FeedScriptPath(int userId) { return ContentPath(fmt::format("/Dynamic/dynamic_{}", userId)); }

template <class Record>
std::optional<std::vector<Record>> Parse(std::string_view fileName, std::string_view text) {
    std::vector<Record> records;
    // Empty text is not valid JSON, so it returns before the parser with an empty vector, which
    // callers can tell from the nullopt of a failure.
    if (text.empty()) return records;
    try {
        const engine::Json json = engine::ParseJson(text);
        engine::FromJson(json, records);
        RequireListsOfEach(json, records);
        return records;
    } catch (const std::exception& error) {
        engine::Log::Error("The phone file {} cannot be read: {}", fileName, error.what());
        return std::nullopt;
    }
}

// The template's body is visible only here, so a record type that other .cpp files parse needs a
// line in this list to link.
template std::optional<std::vector<AdressItem>> Parse(std::string_view, std::string_view);
template std::optional<std::vector<TopicItem>> Parse(std::string_view, std::string_view);
template std::optional<std::vector<DynamicItem>> Parse(std::string_view, std::string_view);
template std::optional<std::vector<VoiceItem>> Parse(std::string_view, std::string_view);
template std::optional<std::vector<TopicCell>> Parse(std::string_view, std::string_view);
template std::optional<std::vector<DynamicCell>> Parse(std::string_view, std::string_view);

}  // namespace PhoneFiles
