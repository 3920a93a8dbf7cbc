/*
 * Reads an item's effects from its table row into two parallel lists, which both calculations then
 * search by effect number.
 */
#include "data/rules/EffectGoods.h"

#include <algorithm>

#include "data/config/Tables.h"
#include "data/rules/TableCells.h"

namespace {

constexpr int kStressRelief = 101;
constexpr int kStressDivisor = 102;
constexpr int kTalentBonus = 200;  // plus the talent's id
constexpr std::int64_t kWhole = 10000;

}  // namespace

bool EffectGoods::SetId(int itemId) {
    *this = {};
    itemTypeItem = Kestrel::Config::Expect<StaticConfig::CfgItemType>(itemId);
    if (!itemTypeItem) return false;

    const auto kinds = TableCells::List(itemTypeItem->EffectType, {"CfgItemType", itemId});
    const auto values = TableCells::List(itemTypeItem->EffectData, {"CfgItemType", itemId});
    if (!kinds || !values) return false;
    // Find indexes `data` by a type's position, so too few values would be read past the end.
    if (values->size() < kinds->size()) {
        engine::Log::Error("CfgItemType row {}: an effect has no value", itemId);
        return false;
    }
    types = *kinds;
    data = *values;
    return true;
}

std::optional<int> EffectGoods::Find(int type) const {
    const auto found = std::ranges::find(types, type);
    if (found == types.end()) return std::nullopt;
    return data[found - types.begin()];
}

int EffectGoods::GetPressEffectVal(int val) const {
    int spared = 0;
    if (const auto divisor = Find(kStressDivisor))
        spared = static_cast<int>(val / (std::max(*divisor, 0) / kWhole + 1));
    // Relief comes off after the floor of 0: a `val` of 10 with relief 30 and no divisor gives
    // -20.
    return std::max(val - spared, 0) - Find(kStressRelief).value_or(0);
}

int EffectGoods::GetTalentEffectVal(int val, int id) const {
    // The bonus counts in ten-thousandths: 2500 turns 41 into 41 * 12500 / 10000 = 51, with the
    // fraction dropped.
    return static_cast<int>(val * (Find(kTalentBonus + id).value_or(0) + kWhole) / kWhole);
}
