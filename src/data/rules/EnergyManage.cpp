#include "data/rules/EnergyManage.h"

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/db/SaveTransaction.h"
#include "data/defs/EventDef.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/TimeManage.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "framework/events/EventMgr.h"

using namespace Kestrel;

namespace {

struct Supply {
    int itemId;
    // The per-player value that holds the game time of the last recovery.
    const char* stampKey;
};
// The last millisecond of the year 9999: no sum of two game times can overflow below it.
constexpr std::int64_t kLatestStamp = 253'402'300'799'999;

constexpr Supply kEnergy{ItemId::Energy, "recordTime1"};
constexpr Supply kSportEnergy{ItemId::SportEnergy, "recordTime2"};

// The stamp stands still at the cap, so time spent there is made good as soon as there is room.
bool Refill(const Supply& supply, std::int64_t interval, int cap, const std::string& playerId) {
    const std::int64_t now = TimeManage::Instance()->GetfCurSerTime();
    const auto stamp = GameUtil::GetUserLocalStorageNumber<std::int64_t>(supply.stampKey, 0, kLatestStamp);
    // A stamp ahead of the clock, left by a clock that once ran fast, would hold recovery back until that
    // time came round again; so it counts as now.
    if (stamp == 0 || stamp > now) {
        GameUtil::SetUserLocalStorageItem(supply.stampKey, now);
        return false;
    }

    const std::int64_t room = cap - ServerHelp::GetItemsManager().GetAmount(supply.itemId);
    if (interval <= 0 || now - stamp <= interval || room <= 0) return false;

    const SaveTransaction transaction;
    ServerHelp::AddItem(supply.itemId, static_cast<int>(std::min(room, (now - stamp) / interval)), playerId);
    GameUtil::SetUserLocalStorageItem(supply.stampKey, now);
    return true;
}

}  // namespace

void EnergyManage::Recover() {
    if (cfgRecoverTime1 == 0) {
        cfgRecoverTime1 = std::int64_t{GameConfig::Get(GameConfig::kEnergySeconds)} * 1000;
        cfgRecoverTime2 = std::int64_t{GameConfig::Get(GameConfig::kSportEnergySeconds)} * 1000;
        cfgMaxVal1 = GetMaxEnergy();
    }
    PlayerManage& player = ServerHelp::GetPlayerManage();
    if (!player.playerEntity) return;
    const std::string playerId = player.GetUserInfo().ID;
    cfgMaxVal2 = GetMaxSportEnergy();

    const bool gotEnergy = Refill(kEnergy, cfgRecoverTime1, cfgMaxVal1, playerId);
    const bool gotSportEnergy = Refill(kSportEnergy, cfgRecoverTime2, cfgMaxVal2, playerId);
    if (!gotEnergy && !gotSportEnergy) return;
    player.UpdateUserInfo();
    EventMgr::FireEvent(EventDef::UpdateUserInfo);
}

int EnergyManage::GetMaxEnergy() { return GameConfig::Get(GameConfig::kEnergyCap); }

int EnergyManage::GetMaxSportEnergy() {
    const std::string& playerId = ServerHelp::GetPlayerManage().accountEntity.playerId;
    const int stamina = ServerHelp::GetWeightManage().GetTalentEntityById(TalentId::Tineng, playerId).lv;
    const auto* row = Config::Expect<StaticConfig::CfgSportsEnergy>(stamina);
    return row ? row->LimitValue : 0;
}
