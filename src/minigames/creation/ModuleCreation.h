#pragma once

#include <string_view>
#include <vector>

#include "data/config/Tables.h"
#include "data/defs/GoodsInfo.h"
#include "framework/core/ModuleBase.h"
#include "minigames/creation/ShapeGrid.h"

// One kind of part that the player owns. The amount is what is still free to place.
struct LegoItem {
    const StaticConfig::CfgLegoPartItem* cfg = nullptr;
    GoodsInfo goodsInfo;
    ShapeGrid::Footprint size;
};

// The attempt at the creation game's current shape: the cells still free and the parts placed. Parts are
// spent only when the shape is completed.
class ModuleCreation : public Kestrel::ModuleBase {
public:
    struct Placement {
        LegoItem item;
        ShapeGrid::Block block;
    };

    int GetCurPass() const;
    int MaxLv() const;
    // The cells of the current level, which all become free. None after the last level.
    std::vector<int> GetGameMapCfg();
    const std::vector<int>& GetCurMapData() const { return curMapData; }
    void RemoveId(int cell) { std::erase(curMapData, cell); }
    void AddId(int cell) { curMapData.push_back(cell); }
    bool IsFull() const { return hasShape && curMapData.empty(); }

    // The parts of one footprint that are free to place; all of them for the empty text.
    std::vector<LegoItem> GetLegoItems(std::string_view spec) const;
    int CountListVal(int itemId) const;
    void AddUsedGoods(int itemId) { tempUsedGoods.push_back(itemId); }
    // The block must fit.
    void Place(const Placement& placement);
    // Lays each kind of part in turn wherever it first fits, and returns what was laid.
    std::vector<Placement> AutoFill();
    // Takes every part off the shape.
    void ResetOpData();
    // Trades the parts of a full shape for its work, and moves on to the next shape.
    void GoNextLv();

    const StaticConfig::CfgWorksTypeItem* GetWorkCfgById(int itemId) const;

private:
    std::vector<int> curMapData;
    std::vector<int> tempUsedGoods;
    bool hasShape = false;
};
