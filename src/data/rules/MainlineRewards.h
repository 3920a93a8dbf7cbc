#pragma once

#include <optional>
#include <vector>

#include "data/defs/GoodsInfo.h"

namespace StaticConfig {
struct CfgMainlineTypeItem;
}

// What finishing a step of the main line gives.
struct MainlineRewards {
    // For a player whose highest finished step is `finished`. None, with an error line, for a malformed list.
    static std::optional<MainlineRewards> Of(const StaticConfig::CfgMainlineTypeItem& step, int finished);

    // As the player is shown them, those of the first clear ahead.
    std::vector<GoodsInfo> All() const;

    std::vector<GoodsInfo> firstClear;
    std::vector<GoodsInfo> everyClear;
};
