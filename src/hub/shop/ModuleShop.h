#pragma once

#include <vector>

#include "data/config/ItemTables.h"
#include "data/defs/ShopItem.h"
#include "framework/core/ModuleBase.h"

// The shop screens' view of the stock, and their way to buy from it.
class ModuleShop : public Kestrel::ModuleBase {
public:
    // A missing row is reported.
    const StaticConfig::CfgShopTypeItem* GetCfgById(int id) const;
    const StaticConfig::CfgShopSetItem* GetCfgSetById(int id) const;

    // Each of these first restocks the shops that are due.
    const ShopStock& GetShopData() const;
    // Empty for a shop that the stock lacks.
    std::vector<ShopItem> GetShopDataByType(int type) const;
    // The first good of each recommended shop.
    std::vector<ShopItem> GetShopRecData() const;

    // Shows the goods, if the purchase went through.
    void Buy(int id, int buyNum);
    // Tells the service that the player reached for a good.
    void ReportTap(int id) const;
};
