/*
 * Runs the card battle from the choice of works to the result, and holds the state that the
 * screens and bubbles share. CheckEnemy picks the chapter, EnterBattle checks, pays and deals,
 * GetNpcData brings waiting enemies to the field, and Attack spends cards on them. An attack does
 * not end the battle by itself: CheckEnd has to be asked, and ToNexRound deals the chosen works
 * again.
 */
#include "minigames/battle/ModuleBattle.h"

#include <algorithm>

#include "data/defs/EventDef.h"
#include "data/rules/MainlineRewards.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TimeManage.h"
#include "data/util/StoredJson.h"
#include "hub/goods/ModuleGoods.h"
#include "hub/talent/ModuleTalent.h"
#include "minigames/battle/UIBattle.h"
#include "minigames/battle/UIBattleFailure.h"
#include "shell/login/ModuleLogin.h"

using namespace StaticConfig;
using Kestrel::Config;

namespace {

constexpr const char* kRecordKey = "BattleRecord";
constexpr const char* kAutoKey = "auto";

// Valid only once the login module holds the user info, since the pointer is followed unchecked.
const UserInfo& Player() { return *Module<ModuleLogin>().userInfo; }

// The bonuses of the player's level in the work's own talent.
const CfgCreateLevelItem* LevelFor(const CfgWorksTypeItem& work) {
    return Config::Expect<CfgCreateLevel>(Module<ModuleTalent>().GetTalentEntityById(work.Type).lv);
}

std::optional<MainlineRewards> RewardsFor(int mainlineId) {
    const auto* chapter = Config::Expect<CfgMainlineType>(mainlineId);
    return chapter ? MainlineRewards::Of(*chapter, Player().Mainline) : std::nullopt;
}

}  // namespace

std::vector<WorkItem> ModuleBattle::GetCreatonByType(int type) const {
    std::vector<WorkItem> works;
    for (const GoodsInfo& goods : Module<ModuleGoods>().GetGoodsByType(GoodsType::Creation)) {
        WorkItem work = GetWorkItemById(goods.id);
        // Callers follow these pointers without a check, as Recommond does when it sorts by score.
        if (!work.cfgItemTypeItem || !work.CfgWorksTypeItem) continue;
        if (type != kAllTypes && work.CfgWorksTypeItem->Type != type) continue;
        if (std::ranges::count(usedItemIds, goods.id)) continue;
        work.goodsInfo = goods;
        works.push_back(work);
    }
    return works;
}

WorkItem ModuleBattle::GetWorkItemById(int goodsId) const {
    // Only the id of the goods is filled in here; GetCreatonByType puts the full entry in its
    // place.
    return {{goodsId}, Config::Expect<CfgItemType>(goodsId), Config::Expect<CfgWorksType>(goodsId)};
}

// Takes the first empty slot: adding 4 to {7, 0, 9, 0, 0} gives {7, 4, 9, 0, 0}. When all slots
// are taken, the id is ignored.
void ModuleBattle::AddUsedItemId(int id) {
    if (const auto slot = std::ranges::find(usedItemIds, 0); slot != usedItemIds.end()) *slot = id;
}

void ModuleBattle::RemoveUsedItemId(int id) {
    // The slot is set to 0 and the others are not moved up, so each remaining work keeps its
    // place.
    if (const auto slot = std::ranges::find(usedItemIds, id); slot != usedItemIds.end()) *slot = 0;
}

void ModuleBattle::ReplaceUsedItemId(int index1, int index2) {
    std::swap(usedItemIds.at(index1), usedItemIds.at(index2));
}

bool ModuleBattle::isSelectItem() const { return std::ranges::count(usedItemIds, 0) < kSlots; }

void ModuleBattle::Recommond() {
    // The slots are emptied first, because GetCreatonByType leaves out works that are in one.
    usedItemIds = {};
    auto works = GetCreatonByType(kAllTypes);
    // Highest score first; the stable sort keeps works of equal score in the order of the goods.
    std::ranges::stable_sort(works, std::greater(),
                             [](const WorkItem& w) { return w.CfgWorksTypeItem->Score; });
    for (const WorkItem& work : works) AddUsedItemId(work.goodsInfo.id);
}

bool ModuleBattle::CheckEnemy(int mainlineId) {
    curBattleMainlineId = mainlineId;
    const auto* chapter = Config::Expect<CfgMainlineType>(mainlineId);
    if (!chapter || Player().Energy < chapter->EnergyCost) return false;
    // A cached screen opens at once, and shows the fight's talents as it does.
    CfgMainlineFightItem = BattleRules::FightOf(*chapter);
    UIMgr::Open<UIBattle>();
    return true;
}

int ModuleBattle::GetMaxBattleTimes() const {
    const auto* chapter = Config::Expect<CfgMainlineType>(curBattleMainlineId);
    // Energy 50 at a cost of 20 allows 2 battles. A cost of 0 gives 0, which avoids the division.
    return chapter && chapter->EnergyCost != 0 ? Player().Energy / chapter->EnergyCost : 0;
}

bool ModuleBattle::EnterBattle(int times) {
    battleTimes = times;
    return EnterBattle();
}

// Serves the first battle of a run and each later one. With battleTimes at 3, a paid entry leaves
// 2, while a refusal ends the whole run.
bool ModuleBattle::EnterBattle() {
    if (!HasBattleTimes()) return false;
    state = State::Over;
    // The rows are read first, so that an unsound one costs the player nothing.
    if (!SetNpcData() || !RewardsFor(curBattleMainlineId) || !CanPlayChosenWorks() || !CostEnemy()) {
        EndRun();
        return false;
    }
    --battleTimes;
    // Enemies left from a lost battle have to go, or CheckEnd would count them as alive.
    inBattleNpcData = {};
    curRound = CfgMainlineFightItem->RoundNum;
    DealHand();
    state = State::Fighting;
    return true;
}

bool ModuleBattle::CanPlayChosenWorks() const {
    // An empty slot passes, but a chosen work needs both its row and its level row; without them
    // Attack would spend the card for no damage.
    return isSelectItem() && std::ranges::all_of(usedItemIds, [](int id) {
               if (id == 0) return true;
               const auto* work = Config::Expect<CfgWorksType>(id);
               return work && LevelFor(*work);
           });
}

bool ModuleBattle::CostEnemy() {
    if (!ServerHelp::CostEnemyEnterBattle(curBattleMainlineId, Player().ID)) return false;
    SetBattleTimes(curBattleMainlineId);
    return true;
}

void ModuleBattle::SetBattleTimes(int mainlineId) {
    ++TodaysCount(mainlineId);
    GameUtil::SetUserLocalStorageItem(kRecordKey, engine::ToJsonText(*records));
}

int ModuleBattle::GetBattleTimesByMainlineId(int mainlineId) { return TodaysCount(mainlineId); }

// The record is loaded on first use, and a new day replaces it, which sets all chapters back to 0.
// The reference points into that record, so it must not be kept across another call.
int& ModuleBattle::TodaysCount(int mainlineId) {
    if (!records) {
        const std::string key = Player().ID + kRecordKey;
        GameUtil::ReplaceIfUnreadable(key);
        records = StoredJson::Load<BattleRecord>(key);
    }
    if (!TimeManage::Instance()->IsSameDay(records->time)) {
        records = BattleRecord{.time = TimeManage::Instance()->GetfCurSerTime()};
    }
    return records->Records[std::to_string(mainlineId)];
}

bool ModuleBattle::SetNpcData() {
    auto enemies = CfgMainlineFightItem ? BattleRules::ReadEnemies(*CfgMainlineFightItem) : std::nullopt;
    if (!enemies) {
        Log::Error("Chapter {} has no sound list of enemies", curBattleMainlineId);
        return false;
    }
    npcDatas = std::move(*enemies);
    return true;
}

std::shared_ptr<const NpcData> ModuleBattle::GetNpcData(int index) {
    if (npcDatas.empty()) return nullptr;
    // Whoever stood in the slot no longer counts for CheckEnd, so ask only for a slot that is
    // empty or whose enemy is dead.
    inBattleNpcData.at(index) = std::make_shared<NpcData>(std::move(npcDatas.front()));
    npcDatas.erase(npcDatas.begin());
    return inBattleNpcData[index];
}

float ModuleBattle::Attack(int index) {
    // A copy of the pointer keeps this enemy alive through the call, even if the slot is given to
    // another.
    const auto enemy = inBattleNpcData.at(index);
    if (!IsFighting() || !enemy || inBattleItemIds.empty()) return 0;
    const auto* work = Config::Expect<CfgWorksType>(inBattleItemIds.front());
    inBattleItemIds.erase(inBattleItemIds.begin());

    const auto* level = work ? LevelFor(*work) : nullptr;
    const float damage = level ? BattleRules::Damage(*work, *level, enemy->TalentId) : 0;
    // Held at 0: a hit of 45 on 30 health leaves 0, so the bar never gets a negative width.
    enemy->Hp = std::max(enemy->Hp - damage, 0.0f);
    if (enemy->Hp <= 0) EventMgr::FireEvent(EventDef::BattleNpcDead, index);
    EventMgr::FireEvent(EventDef::BattleAni);
    return damage;
}

// curRound counts the hands still to come. From a RoundNum of 2, hands are dealt at 2, 1 and 0,
// and only the last can end in a loss.
void ModuleBattle::ToNexRound() {
    --curRound;
    DealHand();
}

// Slots {7, 0, 9, 0, 0} deal 7 and then 9, the order in which Attack plays them. Cards left in the
// old hand are replaced.
void ModuleBattle::DealHand() {
    inBattleItemIds.assign(usedItemIds.begin(), usedItemIds.end());
    std::erase_if(inBattleItemIds, [](int id) { return id <= 0; });
}

bool ModuleBattle::CheckEnd() {
    if (!IsFighting()) return true;
    const auto isAlive = [](const auto& enemy) { return enemy && enemy->Hp > 0; };
    // The win is tested before the loss, so a last card that fells the last enemy still wins.
    if (npcDatas.empty() && std::ranges::none_of(inBattleNpcData, isAlive)) {
        // Rewards are looked up by the player's present progress, so this is done before the
        // chapter is reported as completed.
        state = RewardsFor(curBattleMainlineId).value().All().empty() ? State::WonWithoutReward : State::Over;
        ServerHelp::CompleteMainline(curBattleMainlineId, Player().ID);
    } else if (inBattleItemIds.empty() && curRound <= 0) {
        state = State::Over;
        UIMgr::Open<UIBattleFailure>();
    }
    return !IsFighting();
}

bool ModuleBattle::IsAuto() const {
    const auto stored = GameUtil::GetLocalStorageItem<std::string>(kAutoKey);
    // With nothing stored the default holds; any stored text but "true" means off.
    return stored.empty() ? AutoDefault : stored == "true";
}

void ModuleBattle::SetIsAuto(bool value) {
    GameUtil::SetLocalStorageItem(kAutoKey, std::string(value ? "true" : "false"));
}
