/*
 * Keeps a player's story options as JSON text in one database row, and caches that row after the
 * first read. Record checks through CanRecord, extends the text and hands it to
 * UpdateOptionEntity, which writes the row first and then the cache.
 */
#include "data/rules/StoryManage.h"

#include <tsl/ordered_map.h>

#include <algorithm>

#include "data/db/DataManage.h"
#include "engine/core/Json.h"

namespace {

using Choices = tsl::ordered_map<std::string, std::vector<int>>;

// Empty and unreadable differ: an empty record gives a map that can be added to, while none makes
// CanRecord refuse, which keeps Record from overwriting the text.
std::optional<Choices> ReadChoices(const StoryOptionEntity& entity) {
    try {
        return entity.record.empty() ? Choices() : engine::FromJsonText<Choices>(entity.record);
    } catch (const std::exception& error) {
        engine::Log::Error("StoryOptionEntity.record cannot be read, and is left as it is: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

StoryManage::StoryManage() : storyOptionDb(DataManage::Instance().GetStoryOptionData()) {}

const StoryOptionEntity& StoryManage::GetStoryOptionEntity(const std::string& playerId) {
    if (!storyOptionEntity) storyOptionEntity = storyOptionDb.GetEntityByPlayerId(playerId);
    return storyOptionEntity.value();
}

void StoryManage::UpdateOptionEntity(const StoryOptionEntity& entity) {
    storyOptionDb.UpdateItem(entity);
    storyOptionEntity = entity;
}

std::vector<int> StoryManage::GetRecorded(const std::string& playerId, const std::string& identy) {
    // For an unknown `identy`, [] adds an empty list to a temporary map, so nothing is saved.
    return ReadChoices(GetStoryOptionEntity(playerId)).value_or(Choices())[identy];
}

bool StoryManage::CanRecord(const std::string& playerId, const std::string& identy, int index) {
    std::optional<Choices> choices = ReadChoices(GetStoryOptionEntity(playerId));
    return choices && std::ranges::count((*choices)[identy], index) == 0;
}

bool StoryManage::Record(const std::string& playerId, const std::string& identy, int index) {
    if (!CanRecord(playerId, identy, index)) return false;
    StoryOptionEntity entity = GetStoryOptionEntity(playerId);
    // CanRecord has just read this same text, so a value is present.
    Choices choices = *ReadChoices(entity);
    choices[identy].push_back(index);
    entity.record = engine::ToJsonText(choices);
    UpdateOptionEntity(entity);
    return true;
}
