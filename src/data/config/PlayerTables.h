#pragma once

#include <string>

#include "framework/config/IStaticConfigBase.h"

// The heroine: her talents, weight, looks and name.
namespace StaticConfig {

// A talent, by TalentId.
struct CfgTalentTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Type = 0;
    std::string Name;
    int ExpGroupID = 0;
    std::string Icon;  // sprite in "item"
    ENGINE_FIELDS(ID, Type, Name, ExpGroupID, Icon)
};
struct CfgTalentType : Kestrel::StaticConfigTable<CfgTalentTypeItem> {};

// The climb to one level. A group's rows ascend by level.
struct CfgExpGroupItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int GroupID = 0;
    int Lv = 0;  // the level reached
    int CoinCost = 0;
    int Exp = 0;
    ENGINE_FIELDS(ID, GroupID, Lv, CoinCost, Exp)
};
struct CfgExpGroup : Kestrel::StaticConfigTable<CfgExpGroupItem> {};

// The stress cap. The id is 201 less the whole weight.
struct CfgWeightLevelItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Lv = 0;
    int LimitPresValue = 0;
    ENGINE_FIELDS(ID, Lv, LimitPresValue)
};
struct CfgWeightLevel : Kestrel::StaticConfigTable<CfgWeightLevelItem> {};

// The sport-energy cap, by the level of Tineng.
struct CfgSportsEnergyItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int EnergyLv = 0;
    int LimitValue = 0;
    ENGINE_FIELDS(ID, EnergyLv, LimitValue)
};
struct CfgSportsEnergy : Kestrel::StaticConfigTable<CfgSportsEnergyItem> {};

// An avatar.
struct CfgWeightImgItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Img;    // sprite in "uiweight"
    int NeedLevel = 0;  // unlocked at or below this weight
    ENGINE_FIELDS(ID, Img, NeedLevel)
};
struct CfgWeightImg : Kestrel::StaticConfigTable<CfgWeightImgItem> {};

// A set of clothes.
struct CfgClothesTypeItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int Level = 0;  // the weight experience it belongs to
    int Default = 0;
    ENGINE_FIELDS(ID, Level, Default)
};
struct CfgClothesType : Kestrel::StaticConfigTable<CfgClothesTypeItem> {};

// How stories draw the heroine.
struct CfgPlayerDrawItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    int ClothesID = 0;
    std::string Folder;  // under "Texture/Role/"
    int Order = 0;       // the slot that a story step asks for
    std::string Sign;
    std::string Url;  // the motion
    ENGINE_FIELDS(ID, ClothesID, Folder, Order, Sign, Url)
};
struct CfgPlayerDraw : Kestrel::StaticConfigTable<CfgPlayerDrawItem> {};

// A family name for random names.
struct CfgSurnameItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Surname;
    ENGINE_FIELDS(ID, Surname)
};
struct CfgSurname : Kestrel::StaticConfigTable<CfgSurnameItem> {};

// A given name for random names.
struct CfgNameItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;
    ENGINE_FIELDS(ID, Name)
};
struct CfgName : Kestrel::StaticConfigTable<CfgNameItem> {};

}  // namespace StaticConfig
