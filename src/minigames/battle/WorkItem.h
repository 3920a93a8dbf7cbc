#pragma once

#include "data/config/Tables.h"
#include "data/defs/GoodsInfo.h"

// A work as a battle card.
struct WorkItem {
    GoodsInfo goodsInfo;
    const StaticConfig::CfgItemTypeItem* cfgItemTypeItem = nullptr;
    const StaticConfig::CfgWorksTypeItem* CfgWorksTypeItem = nullptr;
};
