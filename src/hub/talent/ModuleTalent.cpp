/*
 * Answers the screens' questions about talents and avatars from the weight rules, the talent rules
 * and the config tables. It keeps no state of its own; the player's talents are looked up under
 * the current player's id, whereas AddTalentExp takes the id from its caller.
 */
#include "hub/talent/ModuleTalent.h"

#include <algorithm>

#include "data/config/Tables.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TalentRules.h"
#include "data/rules/WeightManage.h"

using namespace StaticConfig;
using Kestrel::Config;

// At the highest level need is -1, which an exp of 0 or more passes, so the bar is full without a
// case of its own. A need of 0 is caught the same way, before the division. 30 of 120 on a width
// of 384 gives 96.
float TalentProgress::BarWidth(float fullWidth) const {
    return exp >= need ? fullWidth : fullWidth * static_cast<float>(exp) / static_cast<float>(need);
}

std::string TalentProgress::Caption() const {
    return need == ModuleTalent::kNoNextLevel ? "已满级" : fmt::format("{}/{}", exp, need);
}

const TalentEntity& ModuleTalent::GetTalentEntityById(int talentId) const {
    return ServerHelp::GetWeightManage().GetTalentEntityById(talentId, ServerHelp::CurrentPlayerId());
}

TalentProgress ModuleTalent::GetProgress(int talentId) const {
    const TalentEntity& talent = GetTalentEntityById(talentId);
    return {talent.lv, talent.exp, GetExpByUpLv(talentId, talent.lv)};
}

float ModuleTalent::GetTalentLvById(int talentId) const {
    return ServerHelp::GetWeightManage().GetTalentLvById(talentId, ServerHelp::CurrentPlayerId());
}

const CfgTalentTypeItem* ModuleTalent::GetCfgTalentTypeItemById(int talentId) const {
    return Config::GetItem<CfgTalentType>(talentId);
}

int ModuleTalent::GetExpByUpLv(int talentId, int lv) const {
    int coin = 0;
    return GetExpByUpLv(talentId, lv, coin);
}

int ModuleTalent::GetExpByUpLv(int talentId, int lv, int& coin) const {
    // Without a further step both the experience and the coins come back as kNoNextLevel, so a
    // caller must test for -1 before using either as an amount.
    const auto step =
        TalentRules::GetStep(talentId, lv).value_or(TalentRules::Step{kNoNextLevel, kNoNextLevel});
    coin = step.coin;
    return step.exp;
}

void ModuleTalent::AddTalentExp(int talentId, int exp, const std::string& playerId) {
    ServerHelp::GetWeightManage().AddTalentExp(talentId, exp, playerId);
}

const std::vector<int>& ModuleTalent::GetUnlockAvatarIds() const {
    return ServerHelp::GetWeightManage().GetUnlockAvataIds();
}

std::vector<ListAvatarItemInfo> ModuleTalent::GetListAvatarData() const {
    std::vector<ListAvatarItemInfo> avatars;
    for (const auto& avatar : Config::GetDataInfo<CfgWeightImg>()) {
        // Locked avatars are listed too, in table order. The entry points at the table's row and
        // does not copy it, so it must not outlive the table's data.
        avatars.push_back({std::ranges::count(GetUnlockAvatarIds(), avatar.ID) > 0, &avatar});
    }
    return avatars;
}

const CfgWeightImgItem* ModuleTalent::GetCfgWeightImg(int id) const {
    return Config::GetItem<CfgWeightImg>(id);
}
