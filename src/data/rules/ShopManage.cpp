/*
 * Stocks the shops by weighted chance and sells from that stock. Reading it goes through
 * RefreshTime, which compares each shop's hours with the stamp last served and has RefreshShop
 * redraw what is due, slot by slot, through DrawSlot. Buy does not restock first, so it sells from
 * the stock as last drawn. SetData must have loaded the stock before the other methods dereference
 * it.
 */
#include "data/rules/ShopManage.h"

#include <algorithm>

#include "data/config/Tables.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/TableCells.h"
#include "data/rules/TimeManage.h"
#include "data/rules/WeightManage.h"
#include "data/util/StoredJson.h"
#include "framework/util/MathUtils.h"
#include "framework/util/Rand.h"

using namespace Kestrel;
using namespace StaticConfig;

namespace {

constexpr const char* kStockKey = "shopdata";
constexpr const char* kStampsKey = "time";
constexpr int kStampsPerDay = 100;
constexpr int kGoodsChanceTotal = 10000;
constexpr int kDiscountChanceTotal = 1000;

// None when the total is negative or more than an amount can be.
std::optional<int> Times(std::int64_t each, int count) {
    // Dividing the limit keeps the product from overflowing: 50000000 times 50 is refused because
    // 2147483647 / 50 is 42949672. `count` must not be 0, which Buy ensures by refusing a `buyNum`
    // below 1.
    if (each < 0 || each > std::numeric_limits<int>::max() / count) return std::nullopt;
    return static_cast<int>(each * count);
}

}  // namespace

const ShopStock& ShopManage::GetShopData() {
    RefreshTime();
    return *ShopData;
}

void ShopManage::SetData() {
    if (ShopData) return;
    const std::string key = ServerHelp::CurrentPlayerId() + kStockKey;
    GameUtil::ReplaceIfUnreadable(key);
    ShopData = StoredJson::Load<ShopStock>(key);
}

// In place: screens hold the stock.
void ShopManage::ReadSaved() {
    if (ShopData) *ShopData = StoredJson::Load<ShopStock>(ServerHelp::CurrentPlayerId() + kStockKey);
}

void ShopManage::SaveData() const { StoredJson::Save(ServerHelp::CurrentPlayerId() + kStockKey, *ShopData); }

void ShopManage::RefreshTime() {
    SetData();
    // The hours are the game clock's: until the time service has answered, the stock stays as it is.
    if (!TimeManage::Instance()->IsSet()) return;
    const engine::DateTime time = TimeManage::Instance()->GetServerTime();
    const int now = time.day * kStampsPerDay + time.hour;

    GameUtil::ReplaceIfUnreadable(ServerHelp::CurrentPlayerId() + kStampsKey);
    auto stamps = GameUtil::GetUserLocalStorageItem<std::map<int, int>>(kStampsKey);
    for (const auto& shop : Config::GetDataInfo<CfgShopSet>()) {
        const auto hours = TableCells::List(shop.RefreshTime, {"CfgShopSet", shop.ID});
        const int record = stamps.contains(shop.ID) ? stamps[shop.ID] : 0;
        const auto due = hours ? BeRefresh(now, record, *hours, shop.EffectiveTime) : std::nullopt;
        if (due) stamps[shop.ID] = *due;
        // A shop whose stock was lost is stocked afresh, as a new day would stock it.
        if (due || !ShopData->contains(std::to_string(shop.ID))) RefreshShop(shop.ID);
    }
    // Written after the stock, which RefreshShop saves itself. A stop in between leaves the old
    // stamp, so the shop is drawn again rather than marked as served without new goods.
    GameUtil::SetUserLocalStorageItem(kStampsKey, stamps);
}

std::optional<int> ShopManage::BeRefresh(int now, int record, std::span<const int> hours, int effectiveTime) {
    // At hour 13 of day 15, `now` is 1513 and `midnight` is 1500. With hours 6 and 12 and an
    // effective time of 5, 1506 has lapsed by 2 hours, and 1512 is returned unless it is already
    // the record. Openings are built from today alone, so a window does not reach past midnight.
    const int midnight = now - now % kStampsPerDay;
    for (int hour : hours) {
        const int opens = midnight + hour;
        if (opens != record && opens <= now && now - opens <= effectiveTime) return opens;
    }
    return std::nullopt;
}

void ShopManage::RefreshShop(int type) {
    // Built once and kept as pointers, so the table's rows must stay in place. The sort puts the
    // rows of one slot side by side for the grouping below, and the lower weight limits first for
    // DrawSlot.
    if (resortCfg.empty()) {
        for (const Goods& goods : Config::GetDataInfo<CfgShopType>()) resortCfg.push_back(&goods);
        std::ranges::stable_sort(resortCfg, {}, [](const Goods* goods) {
            return std::tuple(goods->Type, goods->Order, goods->WeightLvLimit);
        });
    }
    SetData();
    if (type == kAllShops) {
        ShopData->clear();
    } else {
        // Made even when no good competes for it, so that the shop counts as stocked.
        (*ShopData)[std::to_string(type)].clear();
    }

    const double weight = ServerHelp::GetWeightManage().GetWeightVal(ServerHelp::CurrentPlayerId());
    for (auto first = resortCfg.begin(), last = first; first != resortCfg.end(); first = last) {
        last = std::find_if(first, resortCfg.end(), [&](const Goods* goods) {
            return goods->Type != (*first)->Type || goods->Order != (*first)->Order;
        });
        if (type == kAllShops || type == (*first)->Type) DrawSlot({first, last}, weight);
    }
    SaveData();
}

// A row that the weight bars still adds its chance, which so passes to the next row that admits the player.
void ShopManage::DrawSlot(std::span<const Goods* const> candidates, double weight) {
    ShopSlots& slots = (*ShopData)[std::to_string(candidates.front()->Type)];
    const int roll = CheatRand::randInt(0, kGoodsChanceTotal);
    std::int64_t sum = 0;
    // With chances 6000 and 4000, limits 150 and 200, a weight of 180 and a roll of 2000, the
    // first row reaches the roll but bars the player, and the second is taken. When no row
    // qualifies, the slot stays absent from the shop.
    for (const Goods* goods : candidates) {
        sum += goods->GoodsChance;
        if (sum < roll || weight > goods->WeightLvLimit) continue;
        slots[std::to_string(goods->Order)] = {.type = goods->Type,
                                               .order = goods->Order,
                                               .id = goods->ID,
                                               .discount = GetDiscount(goods->DiscountPower)};
        return;
    }
}

int ShopManage::GetDiscount(const std::string& discountPower) {
    const int roll = Rand::randInt(0, kDiscountChanceTotal);
    const auto discounts = TableCells::Pairs(discountPower, {"CfgShopType.DiscountPower"});
    if (!discounts) return ShopItem::kFullPrice;
    std::int64_t sum = 0;
    // For 80 with chance 300 and 100 with chance 700, a roll of 450 passes the first sum and stops
    // at 1000, giving 100. Chances that add up to less than the roll leave the full price.
    for (const auto& [percent, chance] : *discounts) {
        sum += chance;
        if (sum >= roll) return percent;
    }
    return ShopItem::kFullPrice;
}

// The pointer leads into the live stock, so it must not be kept across a restock. Comparing the id
// refuses a good whose slot now holds another.
ShopItem* ShopManage::FindSlot(const Goods& goods) {
    SetData();
    auto shop = ShopData->find(std::to_string(goods.Type));
    if (shop == ShopData->end()) return nullptr;
    auto slot = shop.value().find(std::to_string(goods.Order));
    return slot != shop->second.end() && slot->second.id == goods.ID ? &slot.value() : nullptr;
}

bool ShopManage::Buy(int id, int buyNum, const std::string& playerId) {
    const Goods* goods = Config::Expect<CfgShopType>(id);
    ShopItem* slot = goods ? FindSlot(*goods) : nullptr;
    if (!slot || buyNum < 1 || !Config::Expect<CfgItemType>(goods->GoodsItem)) return false;

    const bool isFree = std::ranges::count(ShopType::kRecommended, goods->Type) > 0;
    const std::optional<int> price = isFree ? 0 : Times(slot->UnitPrice(goods->CostItemNum), buyNum);
    const std::optional<int> amount = Times(goods->GoodsNum, buyNum);
    ItemsManager& items = ServerHelp::GetItemsManager();
    // Payment is the last condition, so a total out of range is refused before anything is
    // charged. Free goods come through here too, with a price of 0.
    if (!price || !amount || !items.CostItemById(goods->CostItem, *price, playerId)) return false;

    items.AddItem(goods->GoodsItem, *amount, playerId);
    slot->buyNumber = MathUtils::ClampToAmount(std::int64_t{slot->buyNumber} + buyNum);
    slot->buyTime = TimeManage::Instance()->GetfCurSerTime();
    SaveData();
    return true;
}
