#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/defs/ShopItem.h"

namespace StaticConfig {
struct CfgShopTypeItem;
}

// What the shops offer, and the selling of it. At set hours each slot of a shop is drawn anew from the rows
// that compete for it. The stock is kept in the local store.
class ShopManage {
public:
    static constexpr int kAllShops = -1;

    // Restocks the shops that are due first.
    const ShopStock& GetShopData();
    // Leaves the limit on purchases to the screen. Goods of the recommended shops cost nothing here.
    bool Buy(int id, int buyNum, const std::string& playerId);

    void RefreshTime();
    // Reads the stock again as the local store holds it, after a write was taken back.
    void ReadSaved();
    void RefreshShop(int type);

    // A stamp is the day of the month times 100, plus the hour. Gives that of the first of `hours` whose
    // window is open at the stamp `now` and which is not the one last served, `record`.
    static std::optional<int> BeRefresh(int now, int record, std::span<const int> hours, int effectiveTime);
    // Draws the percentage to pay from pairs of percentage and chance in a thousand.
    static int GetDiscount(const std::string& discountPower);

private:
    using Goods = StaticConfig::CfgShopTypeItem;

    void SetData();
    void SaveData() const;
    void DrawSlot(std::span<const Goods* const> candidates, double weight);
    ShopItem* FindSlot(const Goods& goods);

    std::optional<ShopStock> ShopData;
    // The goods by shop, slot and weight limit.
    std::vector<const Goods*> resortCfg;
};
