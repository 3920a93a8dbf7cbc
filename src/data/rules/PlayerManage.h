#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/db/DataBase.h"
#include "data/defs/UserInfo.h"

// The logged-in account and its player: the login that loads or creates them, the player's row, and the
// snapshot that screens read.
class PlayerManage {
public:
    PlayerManage();

    // May be run again, and finishes a first login that was cut short.
    void Login(const std::string& accout, const std::string& name, int serverId);
    // Throws the save problem that must stop the game at the title, before anything is played.
    static void CheckAtStart();
    // For a login whose id was lost and made anew: the save's one account, which is the player's own; none
    // for a save without accounts. Several, which no login could tell apart, are a save problem.
    static std::optional<std::string> AccountForLostId();

    // The one snapshot, brought up to date.
    UserInfo& GetUserInfo();
    void UpdateUserInfo();
    // Reads the account and the player again as the save holds them, after a write was taken back.
    void ReadSaved();

    void ChangeName(const std::string& name);
    void ChangeBirthDay(const std::string& birthday);
    void ChangeWeightImgID(int id);
    // Only ever raises it.
    void ChangeMainlineId(int id);
    void ReducePressVal(int val);
    // Up to the cap; at or above the cap nothing changes, whatever the sign of `val`.
    void AddPressVal(int val);

    // Unlocks every place whose condition holds, with a WorldUpdate for each.
    void PlaceUnlock(const std::string& playerId);
    const std::vector<int>& GetPlaceUnlockIds() const;

    static int GetClothId(int weight);
    static std::string GenerateUniqueId();

    AccountEntity accountEntity;
    // Empty until the login has come far enough.
    std::optional<PlayerEntity> playerEntity;
    // The account was made by this login.
    bool IsFirstLogin = true;
    bool IsLogin = false;

private:
    void LoadAccount(const std::string& accout, int serverId);
    // Unlocks the places whose conditions hold, saying so when that makes good a lost entry.
    void RestorePlaces(const std::string& playerId);
    // Stops, naming the file, when the player without a row has played before: its row is lost, not unmade.
    void ExpectNeverPlayed(const std::string& playerId);
    // All of them or, when the content does not name them all, none.
    void GiveStartItems(const std::string& playerId);
    // Gives the start items, and makes the row.
    PlayerEntity InitPlayerData(const std::string& playerId, const std::string& name);

    template <class Field>
    void Change(Field PlayerEntity::*field, Field value);

    UserInfo userInfo;
    DataBase<PlayerEntity>& playerDb;
};
