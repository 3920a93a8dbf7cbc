#pragma once

#include <string>

#include "framework/config/IStaticConfigBase.h"

// The main line, the town, and what the whole game shares.
namespace StaticConfig {

// A step of the main line.
struct CfgMainlineTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Chapter = 0;
    int Order = 0;
    int Type = 0;  // 1 for a story, else a battle
    std::string StoryName;
    int Branch = 0;
    std::string Condition;
    std::string ConditionDesc;  // lines, split at a bar
    int MapSceneId = 0;
    std::string CoverLeft;  // sprites in "uimainline"
    std::string CoverRight;
    std::string Data;  // the story's file name, or the fight's id
    int EnergyCost = 0;
    int BattleMax = 0;        // battles a day
    std::string FirstReward;  // pairs: item, amount
    std::string Reward;       // likewise, for every clear
    ENGINE_FIELDS(ID, Chapter, Order, Type, StoryName, Branch, Condition, ConditionDesc, MapSceneId,
                  CoverLeft, CoverRight, Data, EnergyCost, BattleMax, FirstReward, Reward)
};
struct CfgMainlineType : Kestrel::StaticConfigTable<CfgMainlineTypeItem> {};

inline bool IsStory(const CfgMainlineTypeItem& step) { return step.Type == 1; }

// A place on the map.
struct CfgMapSceneItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;
    std::string Img;
    std::string Site;  // "x-y" from the map's top left corner
    std::string Condition;
    int FixedDisplay = 0;  // 0: shown only while it hosts the next step
    std::string Icon;      // sprite in "uinewplace"
    std::string NameIcon;  // sprite in "uiworld"
    int SceneFunc = 0;
    std::string SceneFuncName;
    std::string SceneFuncIcon;  // sprite in "uiworldselection"
    ENGINE_FIELDS(ID, Name, Img, Site, Condition, FixedDisplay, Icon, NameIcon, SceneFunc, SceneFuncName,
                  SceneFuncIcon)
};
struct CfgMapScene : Kestrel::StaticConfigTable<CfgMapSceneItem> {};

// A kind of unlock condition. For authors only.
struct CfgConditionTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Condition = 0;
    std::string Desc;
    ENGINE_FIELDS(ID, Condition, Desc)
};
struct CfgConditionType : Kestrel::StaticConfigTable<CfgConditionTypeItem> {};

// A member of the cast. For authors only.
struct CfgRoleTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;
    std::string Name;
    ENGINE_FIELDS(ID, Type, Name)
};
struct CfgRoleType : Kestrel::StaticConfigTable<CfgRoleTypeItem> {};

// A numeric setting. GameConfig.h names the ids.
struct CfgGameConfigItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Data = 0;
    ENGINE_FIELDS(ID, Data)
};
struct CfgGameConfig : Kestrel::StaticConfigTable<CfgGameConfigItem> {};

// A text, found by its key.
struct CfgStringItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;  // the key
    std::string String;
    ENGINE_FIELDS(ID, Name, String)
};
struct CfgString : Kestrel::StaticConfigTable<CfgStringItem> {};

// A sound, by SoundId.
struct CfgSoundItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;          // 1 for music, else an effect
    std::string Resource;  // clip in "sound"
    int Loop = 0;
    ENGINE_FIELDS(ID, Type, Resource, Loop)
};
struct CfgSound : Kestrel::StaticConfigTable<CfgSoundItem> {};

}  // namespace StaticConfig
