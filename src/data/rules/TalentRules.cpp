/*
 * Works out talent levels, upgrade prices, weight and the stress cap from the tables, and keeps no
 * state. Experience counts from the start of the current level, and GetStep gives what the next
 * one takes; Gain, Lose and PreviewUpgrade walk the levels with it.
 */
#include "data/rules/TalentRules.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "framework/util/MathUtils.h"

using namespace Kestrel;
using namespace StaticConfig;

namespace TalentRules {
namespace {

constexpr int kStartWeight = 200;
constexpr double kWeightPerLevel = 1.134;
constexpr double kSuxingShare = 0.8;

}  // namespace

bool IsMaterial(int itemId) { return std::ranges::count(kMaterials, itemId) > 0; }

int GetMaterialExp(int itemId) {
    if (!IsMaterial(itemId)) return 0;
    // The position in kMaterials picks the entry of kMaterialExp, so both must keep the same
    // order.
    return GameConfig::Get(GameConfig::kMaterialExp[std::ranges::find(kMaterials, itemId) - kMaterials]);
}

int GetMaterialsExp(const std::map<int, int>& items) {
    int total = 0;
    for (const auto& [itemId, count] : items) {
        total = MathUtils::ClampToAmount(total + std::int64_t{count} * GetMaterialExp(itemId));
    }
    return total;
}

std::optional<Step> GetStep(int talentId, int lv) {
    const auto* talent = Config::Expect<CfgTalentType>(talentId);
    if (!talent) return std::nullopt;
    for (const auto& row : Config::GetDataInfo<CfgExpGroup>()) {
        // A row holds the price of reaching its own level, so the step up from level 3 is in the
        // row with `Lv` 4.
        if (row.GroupID == talent->ExpGroupID && row.Lv - 1 == lv) return Step{row.Exp, row.CoinCost};
    }
    return std::nullopt;
}

int HighestLevel(int talentId) {
    int highest = 1;
    while (GetStep(talentId, highest)) ++highest;
    return highest;
}

Progress Gain(int talentId, Progress from, int exp) {
    Progress now{from.lv, MathUtils::ClampToAmount(std::int64_t{from.exp} + exp)};
    // With steps of 100 and 150, level 1 with 80 gains 200: 280 falls to 180 at level 2 and to 30
    // at level 3. At the top level the rest stays as experience.
    for (std::optional<Step> step; (step = GetStep(talentId, now.lv)) && step->exp <= now.exp; ++now.lv) {
        now.exp -= step->exp;
    }
    return now;
}

Progress Lose(int talentId, Progress from, int exp) {
    std::int64_t left = std::int64_t{from.exp} - exp;
    int lv = from.lv;
    // The reverse of Gain: with the same steps, level 3 with 30 loses 200, leaving -170, then -20
    // at level 2 and 80 at level 1.
    for (std::optional<Step> step; left < 0 && lv > 1 && (step = GetStep(talentId, lv - 1)); --lv) {
        left += step->exp;
    }
    return {lv, MathUtils::ClampToAmount(left)};
}

float FractionalLevel(int talentId, Progress progress) {
    const auto level = static_cast<float>(progress.lv);
    const int need = GetStep(talentId, progress.lv).value_or(Step()).exp;
    return need == 0 ? level : level + static_cast<float>(progress.exp) / static_cast<float>(need);
}

Upgrade PreviewUpgrade(int talentId, int lv, int exp, int gained) {
    int levels = 0;
    std::int64_t coins = 0;
    // Both are counted from the start of the level being climbed.
    std::int64_t from = exp;
    std::int64_t to = from + gained;
    while (const std::optional<Step> step = GetStep(talentId, lv + levels)) {
        // A level costs coins in proportion to the part of it that is climbed, rounded down. Going
        // from 80 to 280 with steps of 100 for 50 coins and 150 for 90 adds 10 and then 90. A step
        // of 0 experience skips the division but still counts as a level.
        if (step->exp != 0) coins += step->coin * (std::min<std::int64_t>(to, step->exp) - from) / step->exp;
        if (to < step->exp) break;
        ++levels;
        from = 0;
        to -= step->exp;
    }
    return {levels, MathUtils::ClampToAmount(coins)};
}

double Weight(float jianzhiLevel, float suxingLevel) {
    return kStartWeight -
           ((jianzhiLevel - 1) * kWeightPerLevel + (suxingLevel - 1) * kSuxingShare * kWeightPerLevel);
}

int MaxStress(double weight) {
    // The row number rises as the weight falls, with the fraction cut off: 200 gives row 1, and
    // 184.1 gives row 17.
    if (const auto* row = Config::Expect<CfgWeightLevel>(kStartWeight + 1 - static_cast<int>(weight))) {
        return row->LimitPresValue;
    }
    // Off the end of the table. A cap of 0 would bar every exercise for good.
    const auto rows = Config::GetDataInfo<CfgWeightLevel>();
    return rows.empty() ? 0 : rows.back().LimitPresValue;
}

}  // namespace TalentRules
