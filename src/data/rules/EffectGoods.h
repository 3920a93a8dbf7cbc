#pragma once

#include <optional>
#include <vector>

namespace StaticConfig {
struct CfgItemTypeItem;
}

// What a food or a help item does to stress and to talent experience. Until SetId it changes nothing.
class EffectGoods {
public:
    // False, and logged, when the item does not exist or its effects make no sense; it then has none.
    bool SetId(int itemId);

    // What is left of a stress change of `val`; negative when the item relieves more than that.
    int GetPressEffectVal(int val) const;
    // `val` experience for the talent `id`, with the item's bonus.
    int GetTalentEffectVal(int val, int id) const;

    const StaticConfig::CfgItemTypeItem* itemTypeItem = nullptr;

private:
    std::optional<int> Find(int type) const;

    // Effects and their values, by position.
    std::vector<int> types;
    std::vector<int> data;
};
