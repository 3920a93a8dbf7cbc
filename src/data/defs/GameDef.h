#pragma once

// The numbers that the tables, the save and the code agree on. Those that are looked up in tables or passed
// around as ids are plain ints, so that they mix with ids read from data.

// The eight talents: four of the body, then four of writing.
struct TalentId {
    static constexpr int Jianzhi = 1;  // fat loss
    static constexpr int Suxing = 2;   // body shaping
    static constexpr int Tineng = 3;   // stamina
    static constexpr int Yili = 4;     // willpower
    static constexpr int Gushi = 5;    // story
    static constexpr int Wenbi = 6;    // style
    static constexpr int Qinggan = 7;  // emotion
    static constexpr int Luoji = 8;    // logic
};

enum class TalentType { Exercise = 1, Career = 2 };

// The items that the rules know by name.
struct ItemId {
    static constexpr int Coin = 1001;
    static constexpr int Diamond = 1002;
    static constexpr int Energy = 2001;
    static constexpr int ChangeName = 2002;
    static constexpr int Storykey = 2003;
    static constexpr int SportEnergy = 2004;
};

enum class GoodsType { Food = 3, Lego = 5, Creation = 6, Help = 9 };

// The kinds of action that daily tasks count.
struct TaskType {
    static constexpr int login = 1;
    static constexpr int exercise = 2;
    static constexpr int battle = 3;
    static constexpr int buyFood = 4;
    static constexpr int editor = 5;
    static constexpr int useStressItem = 6;
    static constexpr int useHelpItem = 7;
    static constexpr int community = 8;
    static constexpr int abilityLvUp = 9;
    static constexpr int shopping = 10;
};

enum class ConditionType {
    Mainline = 1,
    UnlockRole = 2,
    Weight = 3,
    Goods = 4,
    Jianzhi = 5,
    Suxing = 6,
    Tineng = 7,
    Yili = 8,
};

// The places where an item can be had.
struct GetWayType {
    static constexpr int recommendShop = 1;
    static constexpr int itemShop = 2;
    static constexpr int equipShop = 3;
    static constexpr int foodShop = 4;
    static constexpr int unlockWeigth = 5;
    static constexpr int inspire = 6;
    static constexpr int creation = 7;
    static constexpr int exercise = 9;
    static constexpr int icebox = 11;
    static constexpr int ability = 12;
};

// The two looks of the reward dialog.
enum class RewardType { battle = 0, other = 1 };

// The names under which the lists of unlocked ids are saved.
struct UnlockFuncName {
    static constexpr const char* AvatarImg = "AvatarImg";
    static constexpr const char* Place = "Place";
};

// Start values that no table holds.
struct GameDef {
    static constexpr int InitWeightExp = 0;
};

// How this build keeps its save.
struct GameSetting {
    static constexpr bool IsTest = false;
    static constexpr bool UsingSql = true;
};
