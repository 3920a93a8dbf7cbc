#pragma once

#include <string>

#include "framework/config/IStaticConfigBase.h"

// Battles, exercises, the dig and the creation game.
namespace StaticConfig {

// A battle. Its lists are split at ";", and the three Target lists hold one entry for each enemy.
struct CfgMainlineFightItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int RoundNum = 0;    // refills of the hand
    std::string NpcImg;  // sprites in "uibattle"
    std::string NpcIcon;
    std::string Desc;
    std::string NpcTalent;  // the talents shown beforehand
    std::string TargetType;
    std::string TargetHP;
    std::string TargetDesc;
    ENGINE_FIELDS(ID, RoundNum, NpcImg, NpcIcon, Desc, NpcTalent, TargetType, TargetHP, TargetDesc)
};
struct CfgMainlineFight : Kestrel::StaticConfigTable<CfgMainlineFightItem> {};

// A work, by its item id. Its fit against each kind of enemy is in ten-thousandths.
struct CfgWorksTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;  // its writing talent
    int Score = 0;
    int StoryAdd = 0;
    int WriteAdd = 0;
    int EmotionAdd = 0;
    int LogicAdd = 0;
    int CoinData = 0;
    ENGINE_FIELDS(ID, Type, Score, StoryAdd, WriteAdd, EmotionAdd, LogicAdd, CoinData)
};
struct CfgWorksType : Kestrel::StaticConfigTable<CfgWorksTypeItem> {};

// A work's bonus against each kind of enemy, in ten-thousandths, by the level of its talent.
struct CfgCreateLevelItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Lv = 0;
    int StoryEffectAdd = 0;
    int WriteEffectAdd = 0;
    int EmotionEffectAdd = 0;
    int LogicEffectAdd = 0;
    ENGINE_FIELDS(ID, Lv, StoryEffectAdd, WriteEffectAdd, EmotionEffectAdd, LogicEffectAdd)
};
struct CfgCreateLevel : Kestrel::StaticConfigTable<CfgCreateLevelItem> {};

// An exercise.
struct CfgSportEventItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;
    int StreValue = 0;  // stars
    int EnergyCost = 0;
    std::string AddTalentValue;  // pairs: talent, experience
    int PresValue = 0;           // stress
    std::string Condition;
    std::string ConditionDesc;
    std::string Icon;       // sprite in "uiexercise"
    std::string Animation;  // list of sprites there
    ENGINE_FIELDS(ID, Name, StreValue, EnergyCost, AddTalentValue, PresValue, Condition, ConditionDesc, Icon,
                  Animation)
};
struct CfgSportEvent : Kestrel::StaticConfigTable<CfgSportEventItem> {};

// The grade of an exercise score from Min to Max. The last matching row wins.
struct CfgDDREvaluateItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Evaluate = 0;
    int Min = 0;
    int Max = 0;
    int Chance = 0;
    ENGINE_FIELDS(ID, Evaluate, Min, Max, Chance)
};
struct CfgDDREvaluate : Kestrel::StaticConfigTable<CfgDDREvaluateItem> {};

// How many arrows a round of the exercise has.
struct CfgDDRQuestRuleItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Order = 0;
    int Min = 0;
    int Max = 0;
    ENGINE_FIELDS(ID, Order, Min, Max)
};
struct CfgDDRQuestRule : Kestrel::StaticConfigTable<CfgDDRQuestRuleItem> {};

// A building part, by its item id.
struct CfgLegoPartItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Spec;      // "columns:rows"
    int OccupySquare = 0;  // cells on the dig board
    std::string Img;       // sprite in "uiinspire"
    ENGINE_FIELDS(ID, Spec, OccupySquare, Img)
};
struct CfgLegoPart : Kestrel::StaticConfigTable<CfgLegoPartItem> {};

// A level of the dig.
struct CfgLegoPartGameItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string LegoPart;  // the Specs to draw from, split at ","
    int LegoPartNum = 0;
    ENGINE_FIELDS(ID, LegoPart, LegoPartNum)
};
struct CfgLegoPartGame : Kestrel::StaticConfigTable<CfgLegoPartGameItem> {};

// A level of the creation game.
struct CfgCreateGameItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Subject;  // the shape's cells, split at "-"
    int Reward = 0;       // the work that it gives
    ENGINE_FIELDS(ID, Subject, Reward)
};
struct CfgCreateGame : Kestrel::StaticConfigTable<CfgCreateGameItem> {};

// A reward for editing. The game has no editing, and no such rows.
struct CfgEditConditionItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string ScoreSection;
    int TalentCondition = 0;
    std::string ScoreCondition;
    std::string Reward;
    int RewardCondition = 0;
    ENGINE_FIELDS(ID, ScoreSection, TalentCondition, ScoreCondition, Reward, RewardCondition)
};
struct CfgEditCondition : Kestrel::StaticConfigTable<CfgEditConditionItem> {};

}  // namespace StaticConfig
