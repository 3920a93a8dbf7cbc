#pragma once

#include <optional>
#include <string>

#include "data/defs/UserInfo.h"
#include "engine/core/Task.h"
#include "framework/core/ModuleBase.h"

class LoginKit;
struct LoginProfile;
class SaveProblem;

namespace StaticConfig {
struct CfgPlayerDrawItem;
}

// Signs the player in through the platform's kits, enters the game, and from then on knows the current
// player.
class ModuleLogin : public Kestrel::ModuleBase {
public:
    void OnInit() override;

    // Returns at once. The platform decides who is playing, so both arguments are ignored.
    void Login(const std::string& account, const std::string& name);
    void LoadGoodsItems();

    UserInfo* GetUserInfo() const { return userInfo; }
    // In 斤, to one decimal, as the player sees it.
    float GetWeightVal() const;
    static float ShownWeight(double weight);
    int GetMaxStressVal() const;
    // The player's figure for a slot of a story, or null.
    const StaticConfig::CfgPlayerDrawItem* GetPlayerDrawCfgByType(int order);

    std::string GetRandomName() const;
    void ChangeName(const std::string& name);
    void ChangeBirthDay(const std::string& birthday);
    void ChangeWeightImgID(int id);

    // Stops at the title on a save that cannot be written, or whose files cannot all be read.
    void CheckSave();
    // On a save that cannot be read: says so on the title and once in the log, reads and writes nothing more,
    // and has the game end with an error once the player closes it, unless the player starts anew.
    void StopOnSave(const SaveProblem& problem);
    // What the title says then; empty while the save is sound.
    std::string saveProblem;
    // Where the old files would go for a new game; none when they could not be moved.
    std::optional<std::string> keptFolder;
    // A new game, with the old files kept aside.
    void StartAnew();

    // These only tell the screens; they change nothing.
    void AddUserCoin(int coin);
    void AddUserGold(int gold);
    std::string GetUserGradeDesc() const { return ""; }

    // Null until the first login.
    UserInfo* userInfo = nullptr;
    // Asks for UIRankUp as soon as only one screen is open.
    bool IsRankUpWaitOpen = false;

private:
    engine::Task KitLogin();
    void LocalLogin(const std::string& openId);
    // For an id that the kit has just made: the save's own account, when it has one.
    static void TakeSavedAccount(LoginKit& kit, LoginProfile& profile);
    void OnCloseUI();

    // A kit login has been started and not refused.
    bool IsLogin = false;
    bool IsInit = false;
};
