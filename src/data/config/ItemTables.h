#pragma once

#include <string>

#include "framework/config/IStaticConfigBase.h"

// Items, and where they come from.
namespace StaticConfig {

// Every item.
struct CfgItemTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;  // a GoodsType
    int Order = 0;
    std::string Name;
    int Consume = 0;
    std::string GetWayType;  // CfgGetType ids, split at ";"
    std::string EffectType;  // list of effect kinds
    std::string EffectData;  // list of their values
    std::string Desc;
    std::string Icon;  // sprite in "item"
    ENGINE_FIELDS(ID, Type, Order, Name, Consume, GetWayType, EffectType, EffectData, Desc, Icon)
};
struct CfgItemType : Kestrel::StaticConfigTable<CfgItemTypeItem> {};

// A food, by its item id.
struct CfgFoodTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;
    int Cal = 0;
    int ReducePresValue = 0;  // the stress relief shown; the item's effect is what is applied
    int WeightLvLimit = 0;
    int ReduceFatEXP = 0;   // taken from Jianzhi
    int ReduceBodyEXP = 0;  // taken from Suxing
    int LoveNum = 0;
    int TimeLimit = 0;  // minutes of freshness
    ENGINE_FIELDS(ID, Name, Cal, ReducePresValue, WeightLvLimit, ReduceFatEXP, ReduceBodyEXP, LoveNum,
                  TimeLimit)
};
struct CfgFoodType : Kestrel::StaticConfigTable<CfgFoodTypeItem> {};

// An item source, by its GetWayType.
struct CfgGetTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;
    int Go = 0;
    ENGINE_FIELDS(ID, Name, Go)
};
struct CfgGetType : Kestrel::StaticConfigTable<CfgGetTypeItem> {};

// A kind of item effect. For authors only.
struct CfgEffectTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;
    std::string Name;
    int DataType = 0;
    std::string Desc;
    ENGINE_FIELDS(ID, Type, Name, DataType, Desc)
};
struct CfgEffectType : Kestrel::StaticConfigTable<CfgEffectTypeItem> {};

// When a shop restocks, by shop type.
struct CfgShopSetItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string RefreshTime;  // list of hours
    int EffectiveTime = 0;    // hours for which a refresh stays due
    int CoolingTime = 0;      // seconds between two recommended goods
    ENGINE_FIELDS(ID, RefreshTime, EffectiveTime, CoolingTime)
};
struct CfgShopSet : Kestrel::StaticConfigTable<CfgShopSetItem> {};

// A good that a shop may stock.
struct CfgShopTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;   // the shop
    int Order = 0;  // the slot, for which several rows may compete
    int GoodsItem = 0;
    int GoodsNum = 0;
    int GoodsChance = 0;    // out of 10000
    int WeightLvLimit = 0;  // drawn only at or below this weight
    int BuyTimes = 0;       // per refresh
    int CostItem = 0;       // in a recommended shop, anything but 0 means a video
    int CostItemNum = 0;
    std::string DiscountPower;  // pairs: percent to pay, chance out of 1000
    ENGINE_FIELDS(ID, Type, Order, GoodsItem, GoodsNum, GoodsChance, WeightLvLimit, BuyTimes, CostItem,
                  CostItemNum, DiscountPower)
};
struct CfgShopType : Kestrel::StaticConfigTable<CfgShopTypeItem> {};

// A daily task.
struct CfgDailyTaskItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int TaskType = 0;
    int TaskData = 0;  // the count needed
    int ActivePoint = 0;
    std::string Desc;  // "{0}" stands for the count
    ENGINE_FIELDS(ID, TaskType, TaskData, ActivePoint, Desc)
};
struct CfgDailyTask : Kestrel::StaticConfigTable<CfgDailyTaskItem> {};

// Where a kind of task is done, by TaskType.
struct CfgTaskTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int TaskType = 0;
    int GetWayType = 0;
    ENGINE_FIELDS(ID, TaskType, GetWayType)
};
struct CfgTaskType : Kestrel::StaticConfigTable<CfgTaskTypeItem> {};

// A reward for a day's activity points.
struct CfgActiveRewardItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int ActivePoint = 0;
    std::string Reward;  // pairs: item, amount
    ENGINE_FIELDS(ID, ActivePoint, Reward)
};
struct CfgActiveReward : Kestrel::StaticConfigTable<CfgActiveRewardItem> {};

}  // namespace StaticConfig
