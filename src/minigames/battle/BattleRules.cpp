/*
 * Computes battle values from table rows and typed text, and keeps no state of its own. Unsound
 * rows come back as nothing or null, which lets the caller refuse a battle before it is paid for.
 */
#include "minigames/battle/BattleRules.h"

#include <algorithm>

#include "data/defs/GameDef.h"
#include "engine/core/Strings.h"
#include "minigames/CellList.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace BattleRules {

float Damage(const CfgWorksTypeItem& work, const CfgCreateLevelItem& level, int enemyTalent) {
    // The order of these steps decides the last digit, and with it whether an enemy just survives.
    const auto damage = [&](int fit, int bonus) {
        // Bonus and fit count in ten-thousandths: score 100, bonus 2000 and fit 15000 give 1.2 *
        // 100 = 120, then 120 * 1.5 = 180.
        constexpr float kWhole = 10000;
        const float strength = (static_cast<float>(bonus) / kWhole + 1) * static_cast<float>(work.Score);
        return strength * static_cast<float>(fit) / kWhole;
    };
    switch (enemyTalent) {
        case TalentId::Gushi: return damage(work.StoryAdd, level.StoryEffectAdd);
        case TalentId::Wenbi: return damage(work.WriteAdd, level.WriteEffectAdd);
        case TalentId::Qinggan: return damage(work.EmotionAdd, level.EmotionEffectAdd);
        case TalentId::Luoji: return damage(work.LogicAdd, level.LogicEffectAdd);
        default: return 0;
    }
}

std::optional<std::vector<NpcData>> ReadEnemies(const CfgMainlineFightItem& fight) {
    const auto talents = CellList::Numbers(fight.TargetType, ';');
    const auto healths = CellList::Numbers(fight.TargetHP, ';');
    const auto lines = CellList::Texts(fight.TargetDesc, ';');
    // The lists are matched by position, so two talents with two healths but one line are refused.
    if (!talents || !healths || healths->size() != talents->size() || lines.size() != talents->size()) {
        return std::nullopt;
    }
    std::vector<NpcData> enemies;
    for (size_t i = 0; i < talents->size(); ++i) {
        const auto health = static_cast<float>((*healths)[i]);
        // A health of 0 would also be a divisor when the bubble sizes its bar.
        if (health <= 0) return std::nullopt;
        enemies.push_back({(*talents)[i], health, health, lines[i]});
    }
    return enemies;
}

const CfgMainlineFightItem* FightOf(const CfgMainlineTypeItem& chapter) {
    const auto id = engine::ParseInt(chapter.Data);
    return id ? Config::GetItem<CfgMainlineFight>(*id) : nullptr;
}

// With a max of 8, "0" gives 1 and "12" gives 8. With a max of 0 the upper bound is still 1, since
// std::clamp needs a low bound that does not exceed the high one.
int RunLength(std::string_view typed, int max) {
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string_view::npos) return 1;
    // Digits that do not parse are too many for an integer.
    return std::clamp(engine::ParseInt(typed).value_or(max), 1, std::max(max, 1));
}

}  // namespace BattleRules
