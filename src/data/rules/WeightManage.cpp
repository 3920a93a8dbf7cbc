/*
 * Keeps the player's talent rows in memory beside the saved ones, and puts gains and losses
 * through TalentRules before saving them. Weight is worked out afresh from two fractional levels
 * whenever it is asked for; the stress cap and the avatar unlocks follow from it. InitTalent has
 * to run before talents are read or changed, because a talent that is not in memory is taken as
 * missing and created at level 1.
 */
#include "data/rules/WeightManage.h"

#include <algorithm>
#include <set>

#include "data/config/Tables.h"
#include "data/db/DataManage.h"
#include "data/db/SqliteHelper.h"
#include "data/defs/EventDef.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TalentRules.h"
#include "data/rules/UnlockManage.h"
#include "data/util/GameUtil.h"
#include "framework/events/EventMgr.h"

using namespace Kestrel;
using namespace StaticConfig;

namespace {

// Also the list of talents that CountSaved accepts. The size is fixed by kTalentCount, so a new
// talent needs both changed; a missing entry would become the id 0.
constexpr int kCreationOrder[WeightManage::kTalentCount] = {
    TalentId::Gushi,  TalentId::Jianzhi, TalentId::Luoji, TalentId::Qinggan,
    TalentId::Suxing, TalentId::Tineng,  TalentId::Wenbi, TalentId::Yili};

}  // namespace

WeightManage::WeightManage() : talentDb(DataManage::Instance().GetTalentData()) {}

void WeightManage::InitTalent(const std::string& playerId) {
    ReadSaved(playerId);
    // Called for its side effect: what ReadSaved did not find is created and saved.
    for (int talentId : kCreationOrder) GetTalentEntityById(talentId, playerId);
}

// Each talent keeps its place in memory, for those who hold it.
void WeightManage::ReadSaved(const std::string& playerId) {
    std::set<int> saved;
    for (TalentEntity row : talentDb.RowsOf(playerId)) {
        // A level beyond the table would weigh the character into the negative, and unlock avatars for it.
        const std::string file = engine::Paths::Data() + "/" + SqliteHelper<TalentEntity>::database_name;
        // Corrects the copy only; the saved row gets the new level when Apply next updates the
        // talent.
        row.lv = SavedNumbers::Clamped(row.lv, {1, TalentRules::HighestLevel(row.talentId)},
                                       {file, "TalentEntity", "lv", row.id});
        // The first row of a talent wins, and later ones are ignored. Assigning to an existing map
        // entry keeps its address.
        if (saved.insert(row.talentId).second) listTalent[row.talentId] = row;
    }
    // Talents without a saved row leave memory, which ends references to them; GetTalentEntityById
    // creates them again when asked.
    std::erase_if(listTalent, [&](const auto& talent) { return !saved.contains(talent.first); });
}

// Asks the database, not memory. Two rows of one talent count once, and unknown talent ids not at
// all.
int WeightManage::CountSaved(const std::string& playerId) {
    std::set<int> saved;
    for (const TalentEntity& row : talentDb.RowsOf(playerId)) {
        if (std::ranges::count(kCreationOrder, row.talentId)) saved.insert(row.talentId);
    }
    return static_cast<int>(saved.size());
}

const TalentEntity& WeightManage::AddTalentEntity(int talentId, const std::string& playerId) {
    const TalentEntity row{.talentId = talentId, .exp = 0, .lv = 1, .playerId = playerId};
    talentDb.AddData(row);
    return listTalent[talentId] = row;
}

const TalentEntity& WeightManage::GetTalentEntityById(int talentId, const std::string& playerId) {
    const auto found = listTalent.find(talentId);
    return found == listTalent.end() ? AddTalentEntity(talentId, playerId) : found->second;
}

void WeightManage::AddTalentExp(int talentId, int exp, const std::string& playerId) {
    Apply(TalentRules::Gain, talentId, exp, playerId);
}

void WeightManage::ReduceTalentExp(int talentId, int exp, const std::string& playerId) {
    Apply(TalentRules::Lose, talentId, exp, playerId);
}

// The shared path of gain and loss; `rule` is TalentRules::Gain or Lose. An id outside the talent
// table changes nothing and fires nothing.
void WeightManage::Apply(Rule rule, int talentId, int exp, const std::string& playerId) {
    if (!Config::Expect<CfgTalentType>(talentId)) return;
    // A copy, so the talent in memory changes only after the database call has returned.
    TalentEntity row = GetTalentEntityById(talentId, playerId);
    const TalentRules::Progress reached = rule(talentId, {row.lv, row.exp}, exp);
    row.lv = reached.lv;
    row.exp = reached.exp;
    talentDb.UpdateItem(row);
    listTalent[talentId] = row;
    // Fired last, so that listeners read the new level. It is fired even when the level and
    // experience came out the same.
    EventMgr::FireEvent(EventDef::UpdateAttr);
}

float WeightManage::GetTalentLvById(int talentId, const std::string& playerId) {
    const TalentEntity& row = GetTalentEntityById(talentId, playerId);
    return TalentRules::FractionalLevel(talentId, {row.lv, row.exp});
}

double WeightManage::GetWeightVal(const std::string& playerId) {
    return TalentRules::Weight(GetTalentLvById(TalentId::Jianzhi, playerId),
                               GetTalentLvById(TalentId::Suxing, playerId));
}

int WeightManage::GetMaxStressVal(const std::string& playerId) {
    return TalentRules::MaxStress(GetWeightVal(playerId));
}

// Changing a talent does not call this, so the caller has to do it afterwards for new avatars to
// appear.
void WeightManage::DoWeightExpChange(const std::string& playerId) {
    const double weight = GetWeightVal(playerId);
    for (const auto& avatar : Config::GetDataInfo<CfgWeightImg>()) {
        // NeedLevel is an upper limit: a weight of 110 opens avatars with 110 or 120, but not 100.
        // Gaining weight later locks none again.
        if (weight > avatar.NeedLevel) continue;
        // False for an avatar that is already there, so the flag and the event come once for each
        // new one.
        if (!ServerHelp::GetUnlockManage().AddUnlock(avatar.ID, playerId, UnlockFuncName::AvatarImg))
            continue;
        GameUtil::SetUserLocalStorageItem(kNewAvatarKey, 1);
        EventMgr::FireEvent(EventDef::AvatarUnlock, true);
    }
}

const std::vector<int>& WeightManage::GetUnlockAvataIds() const {
    return ServerHelp::GetUnlockManage().GetUnlockIdsByFuncName(UnlockFuncName::AvatarImg);
}
