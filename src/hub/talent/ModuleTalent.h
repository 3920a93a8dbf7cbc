#pragma once

#include <string>
#include <vector>

#include "data/config/PlayerTables.h"
#include "data/db/Entities.h"
#include "framework/core/ModuleBase.h"

// An avatar as the avatar list shows it.
struct ListAvatarItemInfo {
    bool IsUnlock = false;
    const StaticConfig::CfgWeightImgItem* cfg = nullptr;
};

// A talent as its bar shows it. At the highest level the bar is full.
struct TalentProgress {
    int lv = 1;
    int exp = 0;
    int need = 0;

    float BarWidth(float fullWidth) const;
    std::string Caption() const;
};

// The screens' view of the player's talents, and of the avatars that they lead to.
class ModuleTalent : public Kestrel::ModuleBase {
public:
    // What GetExpByUpLv gives at a talent's highest level.
    static constexpr int kNoNextLevel = -1;

    const TalentEntity& GetTalentEntityById(int talentId) const;
    TalentProgress GetProgress(int talentId) const;
    // With the part of the next level that has been gathered.
    float GetTalentLvById(int talentId) const;
    const StaticConfig::CfgTalentTypeItem* GetCfgTalentTypeItemById(int talentId) const;
    // The experience, and the coins, that the climb from `lv` takes.
    int GetExpByUpLv(int talentId, int lv) const;
    int GetExpByUpLv(int talentId, int lv, int& coin) const;
    void AddTalentExp(int talentId, int exp, const std::string& playerId);

    const std::vector<int>& GetUnlockAvatarIds() const;
    std::vector<ListAvatarItemInfo> GetListAvatarData() const;
    const StaticConfig::CfgWeightImgItem* GetCfgWeightImg(int id) const;
};
