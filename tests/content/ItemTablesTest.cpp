/*
 * Cross-checks the item, food, shop and daily-task tables, so that an id written in one table has
 * its row in another and a promise on a row can be kept. The tests walk a table with ForEachRow,
 * and the Where handed to the callback looks up rows in other tables and carries the expectations
 * for that row. ItemsBySource gathers what shops, dig levels and shapes give, and the source test
 * compares the items' own claims with it. Tests that need totals fill local maps or sums in a
 * first walk and judge them afterwards.
 */
#include <map>
#include <set>

#include "content/ContentCheck.h"
#include "data/config/GameConfig.h"
#include "data/defs/GameDef.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

using ItemTables = ContentCheck;

// The effect id that the item of a food must carry as its single effect.
constexpr int kStressRelief = 101;

// The items that each source really hands out.
std::map<int, std::set<int>> ItemsBySource() {
    // Shops 1, 2 and 6 count as one source, so an item sold in any of them satisfies an item row
    // that names recommendShop.
    const std::map<int, int> sourceOfShop = {{1, GetWayType::recommendShop}, {2, GetWayType::recommendShop},
                                             {3, GetWayType::itemShop},      {4, GetWayType::equipShop},
                                             {5, GetWayType::foodShop},      {6, GetWayType::recommendShop}};
    std::map<int, std::set<int>> items;
    for (const auto& good : Config::GetDataInfo<CfgShopType>()) {
        // A good with a chance of 0 can't turn up, so it doesn't count as given. The contains test
        // also keeps at() from throwing on a shop type that the map lacks.
        if (good.GoodsChance > 0 && sourceOfShop.contains(good.Type)) {
            items[sourceOfShop.at(good.Type)].insert(good.GoodsItem);
        }
    }
    for (const auto& level : Config::GetDataInfo<CfgLegoPartGame>()) {
        // A level lists footprints rather than part ids, so several parts that share a Spec are
        // all counted as given by it.
        for (const auto& part : Config::GetDataInfo<CfgLegoPart>()) {
            if (level.LegoPart.find(part.Spec) != std::string::npos)
                items[GetWayType::inspire].insert(part.ID);
        }
    }
    for (const auto& level : Config::GetDataInfo<CfgCreateGame>())
        items[GetWayType::creation].insert(level.Reward);
    return items;
}

TEST_F(ItemTables, EveryItemCanBeShownAndHasTheRowOfItsKind) {
    std::map<GoodsType, int> count;
    ForEachRow<CfgItemType>([&](const CfgItemTypeItem& item, const Where& where) {
        where.Expect(!item.Name.empty() && !item.Desc.empty(), "lacks a name or a description");
        where.Sprite("item", item.Icon);
        // EffectType and EffectData are parallel lists: the n-th number of one belongs to the n-th
        // of the other, which is why their lengths must agree.
        const auto effects = where.List(item.EffectType);
        for (int effect : effects) where.Row<CfgEffectType>(effect);
        where.Expect(effects.size() == where.List(item.EffectData).size(),
                     "its effect lists differ in length");

        const auto kind = static_cast<GoodsType>(item.Type);
        ++count[kind];
        // The item's own ID is also the key of its row in the table of its kind. A helping item
        // has no such table, so it needs at least one effect instead.
        switch (kind) {
            case GoodsType::Food: where.Row<CfgFoodType>(item.ID); break;
            case GoodsType::Lego: where.Row<CfgLegoPart>(item.ID); break;
            case GoodsType::Creation: where.Row<CfgWorksType>(item.ID); break;
            case GoodsType::Help: where.Expect(!effects.empty(), "helps with nothing"); break;
        }
    });
    // Lower bounds, so that a table that has lost most of its rows does not pass merely because
    // the remaining ones are sound.
    EXPECT_GE(count[GoodsType::Food], 12);
    EXPECT_GE(count[GoodsType::Help], 3);
    // These ids are looked up by number, so a missing row shows here even if no other table refers
    // to it.
    for (int id : {ItemId::Coin, ItemId::Diamond, ItemId::Energy, ItemId::ChangeName, ItemId::Storykey,
                   ItemId::SportEnergy, 7001, 7002, 7003}) {
        Where("The rules").Row<CfgItemType>(id);
    }
}

TEST_F(ItemTables, EverySourceThatAnItemNamesReallyGivesIt) {
    auto itemsBySource = ItemsBySource();
    std::set<int> gifts;
    // kStartGifts holds the keys of settings, and the value of each setting is the item id.
    for (int setting : GameConfig::kStartGifts) gifts.insert(GameConfig::Get(setting));

    ForEachRow<CfgItemType>([&](const CfgItemTypeItem& item, const Where& where) {
        // A starting work is given once and never spent, so it needs no other source.
        const bool keptForGood =
            gifts.contains(item.ID) && item.Type == static_cast<int>(GoodsType::Creation);
        // A gift that does name sources is still checked below; the exemption covers just the
        // empty list.
        if (keptForGood && item.GetWayType.empty()) return;
        // A source that ItemsBySource does not know gets an empty set from operator[], so the item
        // fails the check instead of throwing.
        for (int source : where.Numbers(item.GetWayType, ';')) {
            where.Row<CfgGetType>(source);
            where.Expect(itemsBySource[source].contains(item.ID), "source {} never gives it", source);
        }
    });
}

TEST_F(ItemTables, AFoodRelievesWhatItsCardPromises) {
    ForEachRow<CfgFoodType>([](const CfgFoodTypeItem& food, const Where& where) {
        // A food and its item share one ID. With a ReducePresValue of 20, the item must have the
        // effect list {101} and the data list {20}, with no second effect in either.
        const auto* item = where.Row<CfgItemType>(food.ID);
        if (!item) return;
        where.Expect(item->Name == food.Name, "its item is called {}", item->Name);
        where.Expect(where.List(item->EffectType) == std::vector{kStressRelief} &&
                         where.List(item->EffectData) == std::vector{food.ReducePresValue},
                     "its item does not relieve {}", food.ReducePresValue);
    });
}

TEST_F(ItemTables, EveryHourLiesInExactlyOneRefreshWindowOfEachShop) {
    for (int type = 1; type <= 6; ++type) {
        const Where where = RowOf<CfgShopSet>(type);
        const auto* shop = where.Row<CfgShopSet>(type);
        if (!shop) continue;
        const auto starts = where.List(shop->RefreshTime);
        for (int hour = 0; hour < 24; ++hour) {
            // Both ends of a window are inclusive: a start of 0 with an EffectiveTime of 5 covers
            // the hours 0 to 5, so the next window must start at 6. A window does not wrap past
            // midnight here, so hour 0 needs a start of 0. Zero windows and two windows both fail.
            const auto windows = std::ranges::count_if(
                starts, [&](int start) { return start <= hour && hour <= start + shop->EffectiveTime; });
            where.Expect(windows == 1, "hour {} lies in {} windows", hour, windows);
        }
    }
}

TEST_F(ItemTables, EveryShopSlotIsFilledWhateverTheRoll) {
    struct Slot {
        // One place on a shop's shelf, summed over the rows that compete for it. firstRow serves
        // to name the slot in a failure.
        int firstRow = 0, chance = 0, heaviest = 0;
    };
    std::map<int, std::map<int, Slot>> shops;
    ForEachRow<CfgShopType>([&](const CfgShopTypeItem& good, const Where& where) {
        where.Row<CfgShopSet>(good.Type);
        where.Row<CfgItemType>(good.GoodsItem);
        where.Expect(good.GoodsNum > 0 && good.BuyTimes > 0, "sells nothing");
        where.Expect(good.WeightLvLimit >= LowestWeight(), "is never drawn");
        // Shops 3 to 5 charge a cost item, so only their rows need a valid CostItem and a price.
        const bool isPaidFor = good.Type >= 3 && good.Type <= 5;
        if (isPaidFor) where.Row<CfgItemType>(good.CostItem);
        auto discounts = where.Pairs(good.DiscountPower);
        // The undiscounted price is added as a discount of 100 percent, so it goes through the
        // same check as the others.
        discounts.emplace_back(100, 0);
        // The discounted price must come to at least one whole unit and never exceed the full
        // price. A cost of 3 at 50 percent gives 150 and passes, while a cost of 1 at 50 percent
        // gives 50 and fails.
        for (const auto& [percent, chance] : discounts) {
            where.Expect(!isPaidFor || (percent <= 100 && good.CostItemNum * percent >= 100),
                         "has no sound price at {}%", percent);
        }
        // try_emplace leaves an existing slot alone, so firstRow stays the ID of the first row met
        // and later rows just add to the sums.
        Slot& slot = shops[good.Type].try_emplace(good.Order, Slot{good.ID}).first->second;
        slot.chance += good.GoodsChance;
        slot.heaviest = std::max(slot.heaviest, good.WeightLvLimit);
    });
    EXPECT_EQ(shops.size(), 6u);
    for (const auto& [type, slots] : shops) {
        // Chances are counted in ten-thousandths: rows of 6000 and 4000 fill a slot for any roll,
        // while 6000 and 3000 would leave a tenth of the rolls with nothing. At least one row must
        // also allow the starting weight.
        for (const auto& [order, slot] : slots) {
            const Where where = RowOf<CfgShopType>(slot.firstRow);
            where.Expect(slot.chance >= 10000, "the chances of its slot reach only {}", slot.chance);
            where.Expect(slot.heaviest >= kStartWeight, "no row of its slot admits a new player");
        }
    }
}

TEST_F(ItemTables, EveryDailyTaskIsCountedAndEveryRewardIsInReach) {
    // The task kinds accepted here; a task row of another kind fails because its count would never
    // rise.
    const std::set<int> counted = {TaskType::login,       TaskType::exercise,      TaskType::battle,
                                   TaskType::buyFood,     TaskType::useStressItem, TaskType::useHelpItem,
                                   TaskType::abilityLvUp, TaskType::shopping};
    // The sum must be complete before the rewards are walked. If the tasks give 60 points in all,
    // a reward at 60 is in reach and one at 70 is not.
    int points = 0;
    ForEachRow<CfgDailyTask>([&](const CfgDailyTaskItem& task, const Where& where) {
        where.Expect(counted.contains(task.TaskType), "nothing counts kind {}", task.TaskType);
        where.Expect(task.TaskData > 0, "needs no count");
        where.Row<CfgTaskType>(task.TaskType);
        points += task.ActivePoint;
    });
    ForEachRow<CfgTaskType>(
        [](const auto& kind, const Where& where) { where.Row<CfgGetType>(kind.GetWayType); });
    ForEachRow<CfgActiveReward>([&](const CfgActiveRewardItem& reward, const Where& where) {
        where.Expect(!where.Rewards(reward.Reward).empty(), "gives nothing");
        where.Expect(reward.ActivePoint <= points, "a day's tasks give only {} points", points);
    });
}

}  // namespace
