#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/db/DataBase.h"
#include "data/rules/TalentRules.h"

// The player's eight talents, and what follows from them: weight, the stress cap and the avatars.
// Weight is stored nowhere; exercise and food change it by changing the first two talents.
class WeightManage {
public:
    // A per-player value of the local store: 1 while a new avatar waits to be seen.
    static constexpr const char* kNewAvatarKey = "unlockAvatar";
    static constexpr int kTalentCount = 8;

    WeightManage();

    // Loads the talents, and creates those that are missing.
    void InitTalent(const std::string& playerId);
    // Reads the talents again as the save holds them, after a write was taken back. Makes none.
    void ReadSaved(const std::string& playerId);
    // How many of the eight talents the save holds for the player.
    int CountSaved(const std::string& playerId);
    void Init(const std::string& playerId) { InitTalent(playerId); }
    const TalentEntity& AddTalentEntity(int talentId, const std::string& playerId);
    const TalentEntity& GetTalentEntityById(int talentId, const std::string& playerId);

    // Both save the talent and fire UpdateAttr.
    void AddTalentExp(int talentId, int exp, const std::string& playerId);
    void ReduceTalentExp(int talentId, int exp, const std::string& playerId);

    float GetTalentLvById(int talentId, const std::string& playerId);
    double GetWeightVal(const std::string& playerId);
    int GetMaxStressVal(const std::string& playerId);

    // Unlocks the avatars that the weight allows, with an AvatarUnlock for each.
    void DoWeightExpChange(const std::string& playerId);
    const std::vector<int>& GetUnlockAvataIds() const;

private:
    using Rule = TalentRules::Progress (*)(int talentId, TalentRules::Progress from, int exp);
    void Apply(Rule rule, int talentId, int exp, const std::string& playerId);

    std::map<int, TalentEntity> listTalent;
    DataBase<TalentEntity>& talentDb;
};
