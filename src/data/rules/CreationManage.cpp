/*
 * Keeps the player's level row in memory after the first read, and steps it forward once the
 * tables confirm the level and its reward.
 */
#include "data/rules/CreationManage.h"

#include "data/config/Tables.h"
#include "data/db/DataManage.h"
#include "data/rules/ServerHelp.h"

using namespace Kestrel;
using namespace StaticConfig;

CreationManage::CreationManage() : db(DataManage::Instance().GetCreationData()) {}

const CreationEntity& CreationManage::GetCreationEntity(const std::string& playerId) {
    if (!entity) entity = db.GetItemByPlayerId(playerId);
    return entity.value();
}

bool CreationManage::CanIncPass(const std::string& playerId) {
    const auto* level = Config::Expect<CfgCreateGame>(GetCreationEntity(playerId).currentPass);
    return level && (level->Reward == 0 || Config::Expect<CfgItemType>(level->Reward));
}

void CreationManage::IncPass(const std::string& playerId) {
    if (!CanIncPass(playerId)) return;
    CreationEntity next = *entity;
    // Read before the step, so finishing level 3 gives the reward of row 3, not 4.
    const int reward = Config::GetItem<CfgCreateGame>(next.currentPass)->Reward;
    ++next.currentPass;
    // Written first: if this throws, `entity` still holds the old level.
    db.UpdateItem(next);
    entity = next;
    ServerHelp::AddItem(reward, 1, playerId);
}
