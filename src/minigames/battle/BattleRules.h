#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Tables.h"

// One enemy of a fight: a doubt that belongs to one of the writing talents.
struct NpcData {
    int TalentId = 0;
    float MaxHp = 0;
    float Hp = 0;
    std::string Des;
};

// The arithmetic of the card battle.
namespace BattleRules {

// What a work takes off an enemy of the talent. `level` is the row of the player's level in the work's own
// talent.
float Damage(const StaticConfig::CfgWorksTypeItem& work, const StaticConfig::CfgCreateLevelItem& level,
             int enemyTalent);

// The enemies in their order; nothing when the three lists differ in length or a number is unsound.
std::optional<std::vector<NpcData>> ReadEnemies(const StaticConfig::CfgMainlineFightItem& fight);

// The fight that a chapter names, or null.
const StaticConfig::CfgMainlineFightItem* FightOf(const StaticConfig::CfgMainlineTypeItem& chapter);

// The length of a run of battles for what the player typed: at least 1, and otherwise at most `max`.
int RunLength(std::string_view typed, int max);

}  // namespace BattleRules
