/*
 * Reads what a step pays from its two list strings and joins them for display; one malformed list
 * voids both.
 */
#include "data/rules/MainlineRewards.h"

#include "data/config/WorldTables.h"
#include "data/rules/TableCells.h"

std::optional<MainlineRewards> MainlineRewards::Of(const StaticConfig::CfgMainlineTypeItem& step,
                                                   int finished) {
    const CellOf source{"CfgMainlineType", step.ID};
    // Step 5 pays its first-clear list while the highest finished step is 4, but no longer once it
    // is 5.
    const auto first = TableCells::Rewards(finished < step.ID ? step.FirstReward : "", source);
    const auto every = TableCells::Rewards(step.Reward, source);
    if (!first || !every) return std::nullopt;
    return MainlineRewards{*first, *every};
}

std::vector<GoodsInfo> MainlineRewards::All() const {
    std::vector<GoodsInfo> all = firstClear;
    all.insert(all.end(), everyClear.begin(), everyClear.end());
    return all;
}
