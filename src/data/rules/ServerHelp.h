#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Entities.h"
#include "data/defs/GameDef.h"
#include "data/defs/GoodsInfo.h"
#include "data/defs/OptionParam.h"
#include "data/defs/ShopItem.h"
#include "data/defs/UserInfo.h"

class ConditoinManage;
class CreationManage;
class EnergyManage;
class ItemsManager;
class MainLineManage;
class PhoneManage;
class PlayerManage;
class ShopManage;
class StoryManage;
class TaskManage;
class UnlockManage;
class WeightManage;

// A player's rows by item id in decimal, and by main-line id, oldest first.
using ItemMap = tsl::ordered_map<std::string, ItemEntity>;
using MainlineMap = tsl::ordered_map<int, MainlineEntity>;

// All that the rules ask of the layers above them. The shell installs these; left alone, they do nothing.
struct GameHooks {
    std::function<void(const std::vector<GoodsInfo>&, RewardType)> showReward = [](auto&&...) {};
    // At the end of every login.
    std::function<void()> reportOpenId = [] {};
    // Once a second while a player is logged in.
    std::function<void()> onlineTick = [] {};
};

// The game's server, on the device: the one way in for whatever changes the player's state. An operation
// checks an action, applies and saves it, counts it towards the daily tasks and fires the events that follow.
//
// A refusal is silent, and spends nothing. So is a fault in the tables, except that it is also logged.
class ServerHelp {
public:
    using ActionLoginEvent = std::function<void(UserInfo&)>;

    static PlayerManage& GetPlayerManage();
    static ItemsManager& GetItemsManager();
    static WeightManage& GetWeightManage();
    static MainLineManage& GetMainLineManage();
    static ConditoinManage& GetConditoinManage();
    static UnlockManage& GetUnlockManage();
    static CreationManage& GetCreationManage();
    static StoryManage& GetStoryManage();
    static ShopManage& GetShopManage();
    static TaskManage& GetTaskManage();
    static EnergyManage& GetEnergyManage();
    static PhoneManage& GetPhoneManage();
    static GameHooks& Hooks();
    static std::string CurrentPlayerId();
    // A login has come through. Asking opens no table, so a save that cannot be opened is not tried again.
    static bool IsLoggedIn();

    // Loads or creates the account's player. It comes before every other operation.
    static void Login(const std::string& accout, const ActionLoginEvent& CallBack, const std::string& name,
                      int serverId);

    // The first rename is free; later ones take a rename card. A blank text changes nothing.
    static void ChangeName(const std::string& name);
    static void ChangeBirthDay(const std::string& birthday);
    static void ChangeWeightImgID(int id);

    // Null when nothing was given, as for the item id 0 of an empty reward cell.
    static const ItemEntity* AddItem(int itemId, int amount, const std::string& playerId);
    // Inserts new rows. They are seen only after the next GetItemsByPlayerId.
    static void AddItem(const std::vector<GoodsInfo>& items, const std::string& playerId);
    // Reloads the items. The map is the live one, and stays valid for the whole run.
    static const ItemMap& GetItemsByPlayerId(const std::string& playerId);
    static ItemEntity GetItemById(int itemId, const std::string& playerId);
    // Each spends one unit.
    static bool CostItem(int itemId);
    static bool UserHelpItem(int itemId);
    static void UseFoods(int itemId, const std::string& playerId);

    static const MainlineMap& GetMainlineData();
    static bool CheckConditionFulfil(const std::string& str);
    // Pays a battle's energy.
    static bool CostEnemyEnterBattle(int mainlineId, const std::string& playerId);
    static void CompleteMainline(int mainlineId, const std::string& playerId);

    // Turn materials into experience free of charge: all that are held, or one unit.
    static void AddTalentByCostAll(int talentId, const std::string& playerId);
    static void AddTalentByCostItem(int talentId, int itemId, const std::string& playerId);
    // The upgrade: `items` maps item id to count, and TalentRules::PreviewUpgrade gives the price in coins.
    static bool AddTalentByCostItem(int talentId, const std::map<int, int>& items,
                                    const std::string& playerId);

    static const StoryOptionEntity& GetStoryOption(const std::string& playerId);
    // True when the option was not recorded before; only then is `result` applied.
    static bool RecordStoryOption(const std::string& playerId, const std::string& identy, int index,
                                  const std::optional<std::vector<OptionParam>>& result = std::nullopt);
    static void DoStoryOptionResult(const std::string& playerId, const std::vector<OptionParam>& result);
    // Opens an option with story keys.
    static void UnlockByCostItem(const std::string& playerId, const std::string& identy, int index);

    // Pays for an exercise, `itemId` being its CfgSportEvent row, with the item `type`.
    static bool ChangeEnergyByExercise(int type, int itemId, const std::string& playerId);
    static void ExerciseAddPress(int value);
    // Pays the price in the CfgGameConfig row `itemId` with the item `type`.
    static bool ChangeEnergyOrDiamond(int type, int itemId, const std::string& playerId);

    static int GetCurPass(const std::string& playerId);
    // Spends the parts used, one entry for each, and gives the level's work.
    static void CompleteCreation(const std::vector<int>& itemIds, const std::string& playerId);

    // Restocks the shops that are due. A restock replaces the slots, so copy those that are to be kept.
    static const ShopStock& GetShopData();
    static bool Buy(int id, int buyNum, const std::string& playerId);

    // Takes a finished task's activity points.
    static void GetActiveVal(const std::string& playerId, int id);
    static void GetTaskReward(const std::string& playerId, int rewardId);
    static void GetAllTaskReward(const std::string& playerId);

    // A debug line under a heading. engine::ToJsonText makes a message of any record.
    static void LogTag(std::string_view Tag, std::string_view message);
};
