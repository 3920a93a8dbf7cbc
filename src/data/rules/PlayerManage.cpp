#include "data/rules/PlayerManage.h"

#include <filesystem>

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/db/DataManage.h"
#include "data/db/SaveProblem.h"
#include "data/db/SaveTransaction.h"
#include "data/defs/EventDef.h"
#include "data/rules/ConditoinManage.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/UnlockManage.h"
#include "data/rules/WeightManage.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/events/EventMgr.h"
#include "framework/storage/LocalStorage.h"
#include "framework/util/DateUtils.h"
#include "framework/util/MathUtils.h"

using namespace Kestrel;
using namespace StaticConfig;

namespace {

constexpr int kFirstAvatar = 1;
// The energy stamp, stored in the first second after a login has come through: its player has been made.
constexpr const char* kPlayedKey = "recordTime1";
constexpr int kFallbackClothes = 1;

std::vector<GoodsInfo> StartItems() {
    std::vector<GoodsInfo> items = {
        {ItemId::Coin, GameConfig::Get(GameConfig::kStartCoin)},
        {ItemId::Diamond, GameConfig::Get(GameConfig::kStartDiamond)},
        {ItemId::Energy, GameConfig::Get(GameConfig::kStartEnergy)},
        {ItemId::SportEnergy, GameConfig::Get(GameConfig::kStartSportEnergy)},
    };
    for (int setting : GameConfig::kStartGifts) items.push_back({GameConfig::Get(setting), 1});
    return items;
}

}  // namespace

PlayerManage::PlayerManage() : playerDb(DataManage::Instance().GetPlayerData()) {}

void PlayerManage::Login(const std::string& accout, const std::string& name, int serverId) {
    // Beside a player whom no account leads to, a new one would leave that progress out of reach for good.
    if (const int lost = DataManage::Instance().PlayersOutOfReach(); lost > 0) {
        DataManage::Instance().Damaged(fmt::format(
            "PlayerEntity holds {} player(s) whom no account leads to; nothing was changed", lost));
    }
    // A first login writes some twenty rows. Together they are one write, which a kill keeps all of or none
    // of, and which is quick enough not to hold up the frame that logs in.
    SaveTransaction transaction;
    LoadAccount(accout, serverId);
    const std::string playerId = accountEntity.playerId;
    const std::vector<PlayerEntity> saved = playerDb.GetDataByString(playerId).value();
    if (saved.empty()) {
        ExpectNeverPlayed(playerId);
    } else if (ServerHelp::GetWeightManage().CountSaved(playerId) < WeightManage::kTalentCount) {
        // Talents are made before the player's row, so a row without them has lost them.
        DataManage::Instance().Damaged(fmt::format(
            "TalentEntity lacks talents of the player {}, whose row is saved; nothing was changed",
            playerId));
    }

    // A second login must not leave every listener in the chain twice.
    ServerHelp::GetConditoinManage().Clear();
    ServerHelp::GetWeightManage().InitTalent(playerId);
    ServerHelp::GetUnlockManage().Init(playerId);
    ServerHelp::GetMainLineManage().Init(playerId);
    if (!saved.empty()) ServerHelp::GetMainLineManage().RestoreFinished(playerId, saved.front().mainline);

    if (saved.empty()) {
        // An old account without a player is a first login that was cut short, perhaps before its unlocks.
        if (!IsFirstLogin) ServerHelp::GetUnlockManage().FirstLoginUnlock(playerId);
        const PlayerEntity created = InitPlayerData(playerId, name);
        playerDb.AddData(created);
        playerEntity = created;
    } else {
        playerEntity = saved.front();
        // Said only beside a saved player: an empty store is what a first start cut short leaves too.
        if (Kestrel::LocalStorage::TablesMadeAnew() && !IsLogin) {
            engine::Log::Error(
                "{}/cache/cache.db had lost its tables: the values it kept are told from the save",
                engine::Paths::Data());
        }
        // Start items that a first login could not give are given now, once the content names them all.
        if (DataManage::Instance().GetItemData().RowsOf(playerId).empty()) GiveStartItems(playerId);
        ServerHelp::GetItemsByPlayerId(playerId);
    }

    ServerHelp::GetConditoinManage().Register([this](const std::string& id) { PlaceUnlock(id); });
    ServerHelp::GetMainLineManage().Unlock(playerId);
    RestorePlaces(playerId);
    ServerHelp::GetWeightManage().DoWeightExpChange(playerId);
    // A login whose writes are not saved has not logged in.
    transaction.Commit();
    IsLogin = true;
}

void PlayerManage::CheckAtStart() {
    DataManage::CheckFiles();
    const std::string saveFile = engine::Paths::Data() + "/" + kSaveFileName;
    SaveProblem::Guard([&] {
        // Checked before the save file is first opened, which would make it anew and empty.
        if (!std::filesystem::exists(saveFile) && Kestrel::LocalStorage::AnyKeyEndingWith(kPlayedKey)) {
            throw SaveProblem(
                SaveProblem::Kind::Missing, saveFile,
                fmt::format("{} is gone, yet the local store holds a player's records; nothing was made",
                            saveFile));
        }
    });
}

std::optional<std::string> PlayerManage::AccountForLostId() {
    const std::vector<std::string> accounts =
        SaveProblem::Guard([] { return DataManage::Instance().Accounts(); });
    if (accounts.empty()) return std::nullopt;
    if (accounts.size() > 1) {
        DataManage::Instance().Damaged(
            fmt::format("AccountEntity holds {} accounts, and the login id that tells whose save this is was "
                        "lost; nothing was "
                        "changed",
                        accounts.size()));
    }
    engine::Log::Error("The login id was lost; the one account of {}/{} is taken again: {}",
                       engine::Paths::Data(), kSaveFileName, accounts.front());
    return accounts.front();
}

void PlayerManage::RestorePlaces(const std::string& playerId) {
    const size_t before = GetPlaceUnlockIds().size();
    PlaceUnlock(playerId);
    const size_t restored = GetPlaceUnlockIds().size() - before;
    // A first login unlocks the first places by right; at a later one, a place whose condition held all along
    // was unlocked before and its entry has been lost.
    if (restored > 0 && !IsFirstLogin) {
        engine::Log::Error(
            "{}/{}: UnlockEntity had lost {} place(s) of the player {}; they are told again from "
            "their conditions",
            engine::Paths::Data(), kSaveFileName, restored, playerId);
    }
}

void PlayerManage::LoadAccount(const std::string& accout, int serverId) {
    DataBase<AccountEntity>& accounts = DataManage::Instance().GetAccountData();
    const std::vector<AccountEntity> saved = accounts.GetDataByString(accout).value();
    if (saved.empty()) {
        if (!DataManage::Instance().HasNoAccount()) {
            // Another account would be a second player beside the one of this save, who would be out of
            // reach.
            DataManage::Instance().Damaged(fmt::format(
                "AccountEntity has no account for the login id {}, but another; nothing was changed",
                accout));
        }
        if (Kestrel::LocalStorage::AnyKeyEndingWith(kPlayedKey)) {
            DataManage::Instance().Damaged(
                "AccountEntity is empty, yet the local store holds a player's records; nothing was changed");
        }
        IsFirstLogin = true;
        accountEntity = {.account = accout, .serverId = serverId, .playerId = GenerateUniqueId()};
        accounts.AddData(accountEntity);
        return;
    }
    // Logging in again in the run that made the account is still that account's first login.
    IsFirstLogin = IsLogin && IsFirstLogin && accountEntity.account == accout;
    accountEntity = saved.front();
    if (accountEntity.playerId.empty()) {
        accountEntity.playerId = GenerateUniqueId();
        accounts.UpdateItem(accountEntity);
    }
}

void PlayerManage::ExpectNeverPlayed(const std::string& playerId) {
    const auto finished = [](const MainlineEntity& row) { return row.finished != 0; };
    const bool played =
        Kestrel::LocalStorage::GetItem(playerId + kPlayedKey).has_value() ||
        std::ranges::any_of(DataManage::Instance().GetMainlineData().RowsOf(playerId), finished);
    if (played) {
        DataManage::Instance().Damaged(fmt::format(
            "PlayerEntity has no row for the player {} of this account, who has played; nothing was changed",
            playerId));
    }
}

void PlayerManage::GiveStartItems(const std::string& playerId) {
    ServerHelp::AddItem(StartItems(), playerId);
}

PlayerEntity PlayerManage::InitPlayerData(const std::string& playerId, const std::string& name) {
    // The start items go in together, so any row at all means that an earlier attempt has given them.
    if (DataManage::Instance().GetItemData().RowsOf(playerId).empty()) GiveStartItems(playerId);

    return {.id = playerId,
            .name = name,
            .weigthExp = GameDef::InitWeightExp,
            .stressValue = GameConfig::Get(GameConfig::kStartStress),
            .createTime = UtcTime::Now(),
            .clothesID = GetClothId(GameDef::InitWeightExp),
            .weightImgID = kFirstAvatar};
}

void PlayerManage::ReadSaved() {
    if (accountEntity.account.empty()) return;
    const std::vector<AccountEntity> accounts =
        DataManage::Instance().GetAccountData().GetDataByString(accountEntity.account).value();
    if (accounts.empty()) {
        // The account was being made: the next login starts it again.
        accountEntity = {};
        playerEntity.reset();
        IsFirstLogin = true;
        return;
    }
    accountEntity = accounts.front();
    const std::vector<PlayerEntity> players = playerDb.GetDataByString(accountEntity.playerId).value();
    playerEntity = players.empty() ? std::nullopt : std::optional(players.front());
}

UserInfo& PlayerManage::GetUserInfo() {
    UpdateUserInfo();
    return userInfo;
}

void PlayerManage::UpdateUserInfo() {
    // The first login checks conditions before there is a player row, and needs the id for that.
    userInfo.ID = accountEntity.playerId;

    const ItemsManager& items = ServerHelp::GetItemsManager();
    userInfo.Coin = items.GetAmount(ItemId::Coin);
    userInfo.Diamond = items.GetAmount(ItemId::Diamond);
    userInfo.Energy = items.GetAmount(ItemId::Energy);
    userInfo.SportEnergy = items.GetAmount(ItemId::SportEnergy);

    if (!playerEntity) return;
    userInfo.Name = playerEntity->name;
    userInfo.Birthday = playerEntity->birthday;
    userInfo.WeigthExp = playerEntity->weigthExp;
    userInfo.StressValue = playerEntity->stressValue;
    userInfo.Mainline = playerEntity->mainline;
    userInfo.ClothId = playerEntity->clothesID;
    userInfo.WeightImgID = playerEntity->weightImgID;
    userInfo.LoginTime = playerEntity->createTime;
}

// Saved first, so that a write that fails changes nothing in memory either.
template <class Field>
void PlayerManage::Change(Field PlayerEntity::*field, Field value) {
    PlayerEntity changed = playerEntity.value();
    changed.*field = std::move(value);
    playerDb.UpdateItem(changed);
    playerEntity = std::move(changed);
    UpdateUserInfo();
}

void PlayerManage::ChangeName(const std::string& name) { Change(&PlayerEntity::name, name); }
void PlayerManage::ChangeBirthDay(const std::string& birthday) { Change(&PlayerEntity::birthday, birthday); }
void PlayerManage::ChangeWeightImgID(int id) { Change(&PlayerEntity::weightImgID, id); }

void PlayerManage::ChangeMainlineId(int id) {
    if (id > playerEntity.value().mainline) Change(&PlayerEntity::mainline, id);
}

void PlayerManage::ReducePressVal(int val) {
    const std::int64_t stress = playerEntity.value().stressValue;
    Change(&PlayerEntity::stressValue, MathUtils::ClampToAmount(stress - val));
}

void PlayerManage::AddPressVal(int val) {
    const std::int64_t stress = playerEntity.value().stressValue;
    const int cap = ServerHelp::GetWeightManage().GetMaxStressVal(playerEntity->id);
    if (stress < cap)
        Change(&PlayerEntity::stressValue, std::min(cap, MathUtils::ClampToAmount(stress + val)));
}

void PlayerManage::PlaceUnlock(const std::string& playerId) {
    UnlockManage& unlocks = ServerHelp::GetUnlockManage();
    for (const auto& place : Config::GetDataInfo<CfgMapScene>()) {
        if (unlocks.IsUnlocked(place.ID, UnlockFuncName::Place)) continue;
        if (!ServerHelp::CheckConditionFulfil(place.Condition)) continue;
        unlocks.AddUnlock(place.ID, playerId, UnlockFuncName::Place);
        EventMgr::FireEvent(EventDef::WorldUpdate, place.ID);
    }
}

const std::vector<int>& PlayerManage::GetPlaceUnlockIds() const {
    return ServerHelp::GetUnlockManage().GetUnlockIdsByFuncName(UnlockFuncName::Place);
}

int PlayerManage::GetClothId(int weight) {
    for (const auto& clothes : Config::GetDataInfo<CfgClothesType>()) {
        if (clothes.Default == 1 && clothes.Level == weight) return clothes.ID;
    }
    return kFallbackClothes;
}

std::string PlayerManage::GenerateUniqueId() { return std::to_string(DateUtils::GetTimeStampSeconds()); }
