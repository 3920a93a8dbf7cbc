#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/db/DataBase.h"

// The story options that the player has chosen or unlocked: for each choice, by its `identy`, their indexes.
// A record that cannot be read is logged, counts as empty, and is never written over.
class StoryManage {
public:
    StoryManage();

    const StoryOptionEntity& GetStoryOptionEntity(const std::string& playerId);
    void UpdateOptionEntity(const StoryOptionEntity& entity);

    // In the order in which they were recorded.
    std::vector<int> GetRecorded(const std::string& playerId, const std::string& identy);
    // False for an option that is recorded already.
    bool CanRecord(const std::string& playerId, const std::string& identy, int index);
    bool Record(const std::string& playerId, const std::string& identy, int index);
    // Forgets the record, to read it again from the save, after a write was taken back.
    void ReadSaved() { storyOptionEntity.reset(); }

private:
    std::optional<StoryOptionEntity> storyOptionEntity;
    DataBase<StoryOptionEntity>& storyOptionDb;
};
