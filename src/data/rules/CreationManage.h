#pragma once

#include <optional>
#include <string>

#include "data/db/DataBase.h"

// The level of the creation game that the player is on.
class CreationManage {
public:
    CreationManage();

    const CreationEntity& GetCreationEntity(const std::string& playerId);
    // False, and logged, when the tables lack the current level or its reward.
    bool CanIncPass(const std::string& playerId);
    // Moves on to the next level, and gives the work of the one just completed.
    void IncPass(const std::string& playerId);
    // Forgets the level, to read it again from the save, after a write was taken back.
    void ReadSaved() { entity.reset(); }

private:
    std::optional<CreationEntity> entity;
    DataBase<CreationEntity>& db;
};
