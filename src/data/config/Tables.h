#pragma once

#include "data/config/ItemTables.h"
#include "data/config/MinigameTables.h"
#include "data/config/PlayerTables.h"
#include "data/config/WorldTables.h"
#include "framework/config/Config.h"

// The game's configuration tables. In their cells a "list" and "pairs" are list strings of one and two layers
// (see StringUtil), and a Condition is read by ConditoinManage.
namespace StaticConfig {

template <class... Tables>
struct TableList {
    // Calls `visit.operator()<Table>()` for each table class.
    template <class Visitor>
    static void ForEach(Visitor visit) {
        (visit.template operator()<Tables>(), ...);
    }
};

using AllTables =
    TableList<CfgActiveReward, CfgClothesType, CfgConditionType, CfgCreateGame, CfgCreateLevel,
              CfgDDREvaluate, CfgDDRQuestRule, CfgDailyTask, CfgEditCondition, CfgEffectType, CfgExpGroup,
              CfgFoodType, CfgGameConfig, CfgGetType, CfgItemType, CfgLegoPart, CfgLegoPartGame,
              CfgMainlineFight, CfgMainlineType, CfgMapScene, CfgName, CfgPlayerDraw, CfgRoleType, CfgShopSet,
              CfgShopType, CfgSound, CfgSportEvent, CfgSportsEnergy, CfgString, CfgSurname, CfgTalentType,
              CfgTaskType, CfgWeightImg, CfgWeightLevel, CfgWorksType>;

// Makes the table classes known to Config. Call it before loading them.
void RegisterTables();

}  // namespace StaticConfig
