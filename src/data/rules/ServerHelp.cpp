/*
 * Carries out the player's actions by joining several managers into one operation. The managers
 * live together in one object that is built on first use, and the getters hand out references into
 * it. An action typically checks its table rows first, then changes items, talents, tasks or story
 * inside a SaveTransaction, and fires its events once that block has closed, so that screens read
 * finished amounts. When a transaction is taken back, the managers reload from the save. The
 * UserInfo snapshot is a copy, and must be refreshed before an event sends screens to read it.
 */
#include "data/rules/ServerHelp.h"

#include "data/config/GameConfig.h"
#include "data/config/Tables.h"
#include "data/db/SaveProblem.h"
#include "data/db/SaveTransaction.h"
#include "data/defs/EventDef.h"
#include "data/phone/PhoneManage.h"
#include "data/rules/ConditoinManage.h"
#include "data/rules/CreationManage.h"
#include "data/rules/EffectGoods.h"
#include "data/rules/EnergyManage.h"
#include "data/rules/ItemsManager.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/MainlineRewards.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ShopManage.h"
#include "data/rules/StoryManage.h"
#include "data/rules/TalentRules.h"
#include "data/rules/TaskManage.h"
#include "data/rules/TimeManage.h"
#include "data/rules/UnlockManage.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "data/util/StringUtil.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventMgr.h"

using namespace Kestrel;
using namespace StaticConfig;

namespace {

constexpr const char* kRenamedKey = "change";

// None of them may call back into ServerHelp while it is being constructed.
struct Managers : Singleton<Managers> {
    // The hook is set in the body, when every manager below has been built, because it reaches
    // into nearly all of them.
    Managers() {
        SaveTransaction::OnTakeBack([this] { ReadSaved(); });
    }
    // The hook holds `this`, so it has to go before the managers do.
    ~Managers() { SaveTransaction::OnTakeBack(nullptr); }
    Managers(const Managers&) = delete;
    Managers& operator=(const Managers&) = delete;

    // After a take-back, whatever an operation changed in memory is read again from the files, so that
    // the screens, the next write and a restart all start from what is saved.
    void ReadSaved() {
        // The player comes first: the id that the later reloads ask for is taken from the account
        // row read here.
        playerManage.ReadSaved();
        const std::string& playerId = playerManage.accountEntity.playerId;
        itemsManager.GetItemsByPlayerId(playerId);
        weightManage.ReadSaved(playerId);
        mainLineManage.ReadSaved(playerId);
        unlockManage.ReadSaved(playerId);
        creationManage.ReadSaved();
        storyManage.ReadSaved();
        shopManage.ReadSaved();
        taskManage.ReadSaved(playerId);
        // Last, because the snapshot copies its coin, diamond and energy amounts from the items
        // reloaded above.
        playerManage.UpdateUserInfo();
    }

    PlayerManage playerManage;
    ItemsManager itemsManager;
    WeightManage weightManage;
    MainLineManage mainLineManage;
    ConditoinManage conditoinManage;
    UnlockManage unlockManage;
    CreationManage creationManage;
    StoryManage storyManage;
    ShopManage shopManage;
    TaskManage taskManage;
    EnergyManage energyManage;
    PhoneManage phoneManage;
};

// Derives from GameHooks, so that the one shared object can be handed out as plain hooks that the
// caller may set.
struct InstalledHooks : Singleton<InstalledHooks>, GameHooks {};

PlayerManage& Player() { return ServerHelp::GetPlayerManage(); }
ItemsManager& Items() { return ServerHelp::GetItemsManager(); }
WeightManage& Talents() { return ServerHelp::GetWeightManage(); }
TaskManage& Tasks() { return ServerHelp::GetTaskManage(); }

void AnnounceUserInfo() {
    // Refreshed before the event, or its listeners would read the old amounts.
    Player().UpdateUserInfo();
    EventMgr::FireEvent(EventDef::UpdateUserInfo);
}

// The entry fee of an activity.
bool Pay(int itemId, int amount, const std::string& playerId, std::optional<int> taskKind = std::nullopt) {
    {
        // The fee and the task it counts for are one write. A fee that cannot be paid in full
        // returns before the task is recorded and before anything is announced.
        const SaveTransaction transaction;
        if (!Items().CostItemById(itemId, amount, playerId)) return false;
        // A payment that counts towards no task, as in ChangeEnergyOrDiamond, passes no kind.
        if (taskKind) Tasks().RecordTask(playerId, *taskKind);
    }
    AnnounceUserInfo();
    return true;
}

void ShowReward(const std::vector<GoodsInfo>& goods, RewardType kind) {
    if (!goods.empty()) ServerHelp::Hooks().showReward(goods, kind);
}

void ShowTaskReward(const std::vector<GoodsInfo>& goods) {
    // Or the header would go on showing the amounts from before the reward.
    if (!goods.empty()) AnnounceUserInfo();
    ShowReward(goods, RewardType::other);
}

void TurnIntoExperience(int talentId, int itemId, int count, const std::string& playerId) {
    const SaveTransaction transaction;
    // AddTalentByCostAll passes the held amount of each material, so a material that is not held
    // arrives as 0 and ends here. An unknown talent is refused before any item is spent.
    if (count <= 0 || !Config::Expect<CfgTalentType>(talentId)) return;
    if (!Items().CostItemById(itemId, count, playerId) || !TalentRules::IsMaterial(itemId)) return;
    Talents().AddTalentExp(talentId, TalentRules::GetMaterialsExp({{itemId, count}}), playerId);
}

bool IsGivable(const OptionParam& reward) {
    switch (reward.table) {
        // Id 0 means no item: AddItem passes over it, so it must not make the whole result
        // ungivable.
        case OptionParam::kItemTable: return reward.id == 0 || Config::Expect<CfgItemType>(reward.id);
        case OptionParam::kTalentTable: return Config::Expect<CfgTalentType>(reward.id);
        // DoStoryOptionResult gives nothing for other tables, so they do not stand in the way of
        // the rest.
        default: return true;
    }
}

}  // namespace

// The first call to any of these getters builds all the managers at once, which is why a manager's
// constructor must not use them.
PlayerManage& ServerHelp::GetPlayerManage() { return Managers::Instance().playerManage; }
ItemsManager& ServerHelp::GetItemsManager() { return Managers::Instance().itemsManager; }
WeightManage& ServerHelp::GetWeightManage() { return Managers::Instance().weightManage; }
MainLineManage& ServerHelp::GetMainLineManage() { return Managers::Instance().mainLineManage; }
ConditoinManage& ServerHelp::GetConditoinManage() { return Managers::Instance().conditoinManage; }
UnlockManage& ServerHelp::GetUnlockManage() { return Managers::Instance().unlockManage; }
CreationManage& ServerHelp::GetCreationManage() { return Managers::Instance().creationManage; }
StoryManage& ServerHelp::GetStoryManage() { return Managers::Instance().storyManage; }
ShopManage& ServerHelp::GetShopManage() { return Managers::Instance().shopManage; }
TaskManage& ServerHelp::GetTaskManage() { return Managers::Instance().taskManage; }
EnergyManage& ServerHelp::GetEnergyManage() { return Managers::Instance().energyManage; }
PhoneManage& ServerHelp::GetPhoneManage() { return Managers::Instance().phoneManage; }
// Kept apart from the managers, so that hooks can be installed without building those.
GameHooks& ServerHelp::Hooks() { return InstalledHooks::Instance(); }

// GetUserInfo takes the id from the account and not from the player row, so this works during a
// first login too, when there is no row yet.
std::string ServerHelp::CurrentPlayerId() { return Player().GetUserInfo().ID; }

bool ServerHelp::IsLoggedIn() {
    // Find looks for the managers without making them. Going through a getter would build them,
    // and a mere question would open the save.
    const Managers* managers = engine::Registry::Find<Managers>();
    return managers && managers->playerManage.IsLogin;
}

void ServerHelp::Login(const std::string& accout, const ActionLoginEvent& CallBack, const std::string& name,
                       int serverId) {
    // First, as on any first use: a save that cannot be opened then stops the login before the clock starts
    // asking for the player on every frame.
    SaveProblem::Guard([&] {
        Managers::Instance();
        TimeManage::Instance()->Init();
        Player().Login(accout, name, serverId);
        if (CallBack) {
            // Runs after the login has been committed and IsLogin is set, so the callback may
            // already use the player.
            CallBack(Player().GetUserInfo());
            // On the game's day, which is known once the time service has answered; a shop already open then
            // shows the day's stock.
            TimeManage::Instance()->WhenSet([playerId = CurrentPlayerId()] {
                // The id is captured by value, since this may run long after Login has returned. A
                // login without a callback records no login task.
                Tasks().RecordTask(playerId, TaskType::login);
                EventMgr::FireEvent(EventDef::TaskListUpate);
                EventMgr::FireEvent(EventDef::ShopRefresh);
            });
        }
    });
    Hooks().reportOpenId();
}

void ServerHelp::ChangeName(const std::string& name) {
    const std::string trimmed = StringUtil::DrawableName(name);
    // A name with nothing left to draw is dropped before the free rename or an item can be used
    // up.
    if (trimmed.empty()) return;
    {
        const SaveTransaction transaction;
        // Without the mark, a name tells that the free rename is used: a new player has none until renamed.
        const std::optional<int> renamed = GameUtil::FindUserLocalStorageNumber(kRenamedKey, 0, 1);
        // A mark of 0 or less leaves the rename free, and a mark of 1 makes it cost an item. With
        // no mark, a saved name of "Ann" costs an item too, while an empty one is free.
        const bool isFree = renamed ? *renamed <= 0 : Player().playerEntity.value().name.empty();
        // The item is asked for only when the rename is not free; if it is not held, the name
        // stays.
        if (isFree || CostItem(ItemId::ChangeName)) Player().ChangeName(trimmed);
        // Marked after the name is written, so that a write that throws does not use up the free
        // rename.
        if (isFree) GameUtil::SetUserLocalStorageItem(kRenamedKey, 1);
    }
    AnnounceUserInfo();
}

void ServerHelp::ChangeBirthDay(const std::string& birthday) {
    const std::string trimmed = StringUtil::TrimWhiteSpace(birthday);
    // A blank birthday leaves the saved one in place, and announces nothing.
    if (trimmed.empty()) return;
    Player().ChangeBirthDay(trimmed);
    AnnounceUserInfo();
}

void ServerHelp::ChangeWeightImgID(int id) {
    Player().ChangeWeightImgID(id);
    AnnounceUserInfo();
}

const ItemEntity* ServerHelp::AddItem(int itemId, int amount, const std::string& playerId) {
    // Item 0 gives null quietly here, ahead of the error that ItemsManager logs for an item that
    // does not exist.
    return itemId == 0 ? nullptr : Items().AddItem(itemId, amount, playerId);
}

void ServerHelp::AddItem(const std::vector<GoodsInfo>& items, const std::string& playerId) {
    Items().AddItem(items, playerId);
}

const ItemMap& ServerHelp::GetItemsByPlayerId(const std::string& playerId) {
    const ItemMap& items = Items().GetItemsByPlayerId(playerId);
    // A new player's start items come into view only now.
    Player().UpdateUserInfo();
    return items;
}

ItemEntity ServerHelp::GetItemById(int itemId, const std::string& playerId) {
    return Items().GetItemById(itemId, playerId);
}

bool ServerHelp::CostItem(int itemId) { return Items().CostItemById(itemId, 1, CurrentPlayerId()); }

bool ServerHelp::UserHelpItem(int itemId) {
    const SaveTransaction transaction;
    // The task counts only when the item was there to take.
    if (!CostItem(itemId)) return false;
    Tasks().RecordTask(CurrentPlayerId(), TaskType::useHelpItem);
    return true;
}

void ServerHelp::UseFoods(int itemId, const std::string& playerId) {
    const auto* food = Config::Expect<CfgFoodType>(itemId);
    EffectGoods effect;
    // Both the food row and its effect must be found before the food is taken, or it would be
    // spent for nothing.
    if (!food || !effect.SetId(itemId)) return;

    // The transaction belongs to the `if` and closes with it, ahead of the announcements below.
    // These are made even when no food was held.
    if (const SaveTransaction transaction; Items().CostItemById(itemId, 1, playerId)) {
        // The effect is a signed change, while ReducePressVal subtracts. An effect of -10 is
        // passed as 10, and a stress of 50 becomes 40.
        Player().ReducePressVal(-effect.GetPressEffectVal(0));
        Talents().ReduceTalentExp(TalentId::Jianzhi, food->ReduceFatEXP, playerId);
        Talents().ReduceTalentExp(TalentId::Suxing, food->ReduceBodyEXP, playerId);
        Tasks().RecordTask(playerId, TaskType::useStressItem);
    }
    AnnounceUserInfo();
    EventMgr::FireEvent(EventDef::StressRefresh);
}

const MainlineMap& ServerHelp::GetMainlineData() { return GetMainLineManage().GetMainlineData(); }

bool ServerHelp::CheckConditionFulfil(const std::string& str) {
    return GetConditoinManage().CheckFulfil(str);
}

bool ServerHelp::CostEnemyEnterBattle(int mainlineId, const std::string& playerId) {
    const auto* step = Config::GetItem<CfgMainlineType>(mainlineId);
    if (!step) engine::Log::Error("CfgMainlineType 没找到{}", mainlineId);
    // A missing step returns false before its cost is read; otherwise the answer is whether the
    // energy was paid.
    return step && Pay(ItemId::Energy, step->EnergyCost, playerId, TaskType::battle);
}

void ServerHelp::CompleteMainline(int mainlineId, const std::string& playerId) {
    const auto* step = Config::Expect<CfgMainlineType>(mainlineId);
    if (!step) return;
    // Must be read before the step is finished. Finishing step 5 raises the player's highest step
    // from 4 to 5, after which the first-clear list would count as already given.
    const auto rewards = MainlineRewards::Of(*step, Player().GetUserInfo().Mainline);
    // A malformed list stops the whole completion, so the step stays unfinished and can still pay
    // in full later.
    if (!rewards) return;
    const std::vector<GoodsInfo> shown = rewards->All();

    {
        const SaveTransaction transaction;
        Items().AddRewards(rewards->firstClear, playerId);
        // Before the step is finished, so that the dialog is queued ahead of the popups of what that unlocks.
        ShowReward(shown, IsStory(*step) ? RewardType::other : RewardType::battle);
        // When a finished step is played again this changes nothing, and the rewards of every
        // clear are still given below.
        GetMainLineManage().UpdateCompleteMainline(mainlineId, playerId);
        Items().AddRewards(rewards->everyClear, playerId);
    }

    EventMgr::FireEvent(EventDef::MainlineUnlock);
    if (!shown.empty()) AnnounceUserInfo();
}

void ServerHelp::AddTalentByCostAll(int talentId, const std::string& playerId) {
    {
        // Spans the whole loop, so that the materials are turned into experience together.
        const SaveTransaction transaction;
        for (int material : TalentRules::kMaterials) {
            TurnIntoExperience(talentId, material, Items().GetAmount(material), playerId);
        }
    }
    EventMgr::FireEvent(EventDef::AbilityRefresh);
}

void ServerHelp::AddTalentByCostItem(int talentId, int itemId, const std::string& playerId) {
    TurnIntoExperience(talentId, itemId, 1, playerId);
    EventMgr::FireEvent(EventDef::AbilityRefresh);
}

bool ServerHelp::AddTalentByCostItem(int talentId, const std::map<int, int>& items,
                                     const std::string& playerId) {
    // Refused before anything is counted or spent.
    if (!Config::Expect<CfgTalentType>(talentId)) return false;
    std::map<int, int> spent = items;
    // A pick is dropped whole, not cut down: 5 picked with 3 held spends none of that item and
    // gains nothing from it.
    std::erase_if(spent, [](const auto& pick) {
        return pick.second <= 0 || Items().GetAmount(pick.first) < pick.second;
    });

    // Reckoned from the picks that are left, and before the coins of the upgrade join them.
    const int gained = TalentRules::GetMaterialsExp(spent);
    const TalentEntity& talent = Talents().GetTalentEntityById(talentId, playerId);
    const auto upgrade = TalentRules::PreviewUpgrade(talentId, talent.lv, talent.exp, gained);
    // Coins that were themselves picked are set aside first: with 100 held, 20 picked and an
    // upgrade of 90, 90 is more than 80 and the call fails with nothing spent. The index makes an
    // entry of 0 when no coins were picked.
    if (upgrade.coins > Items().GetAmount(ItemId::Coin) - spent[ItemId::Coin]) return false;
    // Picked coins and the upgrade's price become one amount, so that the loop below takes them in
    // one go.
    spent[ItemId::Coin] += upgrade.coins;

    {
        const SaveTransaction transaction;
        // The results need no check: the picks were compared with the held amounts above, and so
        // was the coin total.
        for (const auto& [itemId, count] : spent) Items().CostItemById(itemId, count, playerId);
        // Counts once however many levels are gained, and uses the preview, which was made from
        // the level before the experience is added.
        if (upgrade.levels > 0) Tasks().RecordTask(playerId, TaskType::abilityLvUp);
        Talents().AddTalentExp(talentId, gained, playerId);
    }

    AnnounceUserInfo();
    EventMgr::FireEvent(EventDef::AbilityRefresh);
    return true;
}

const StoryOptionEntity& ServerHelp::GetStoryOption(const std::string& playerId) {
    return GetStoryManage().GetStoryOptionEntity(playerId);
}

bool ServerHelp::RecordStoryOption(const std::string& playerId, const std::string& identy, int index,
                                   const std::optional<std::vector<OptionParam>>& result) {
    // Checked before the choice is recorded; otherwise an option could be used up whose result
    // cannot be given.
    if (result && !std::ranges::all_of(*result, IsGivable)) return false;
    const SaveTransaction transaction;
    // A choice that the story refuses gives no result either.
    if (!GetStoryManage().Record(playerId, identy, index)) return false;
    if (result) DoStoryOptionResult(playerId, *result);
    return true;
}

void ServerHelp::DoStoryOptionResult(const std::string& playerId, const std::vector<OptionParam>& result) {
    // The whole list is checked before its first entry is given, so one unknown id gives nothing
    // instead of a part.
    if (!std::ranges::all_of(result, IsGivable)) return;
    {
        const SaveTransaction transaction;
        for (const OptionParam& reward : result) {
            // A negative value takes the item away, as far as it is held.
            if (reward.table == OptionParam::kItemTable) AddItem(reward.id, reward.value, playerId);
            if (reward.table == OptionParam::kTalentTable)
                Talents().AddTalentExp(reward.id, reward.value, playerId);
        }
    }
    Player().UpdateUserInfo();
    EventMgr::FireEvent(EventDef::AbilityRefresh);
}

void ServerHelp::UnlockByCostItem(const std::string& playerId, const std::string& identy, int index) {
    const auto* price = Config::Expect<CfgGameConfig>(GameConfig::kOptionKeyPrice);
    // Asked before the price is taken, because the refusal of RecordStoryOption would come after
    // the keys are spent.
    if (!price || !GetStoryManage().CanRecord(playerId, identy, index)) return;
    {
        const SaveTransaction transaction;
        // Without enough keys the option stays locked and no event is fired.
        if (!Items().CostItemById(ItemId::Storykey, price->Data, playerId)) return;
        RecordStoryOption(playerId, identy, index);
    }
    EventMgr::FireEvent(EventDef::StoryOptionUnlock, index);
}

bool ServerHelp::ChangeEnergyByExercise(int type, int itemId, const std::string& playerId) {
    const auto* exercise = Config::Expect<CfgSportEvent>(itemId);
    // Here `type` is the item that pays, and `itemId` is the row of the exercise that names the
    // cost.
    return exercise && Pay(type, exercise->EnergyCost, playerId, TaskType::exercise);
}

void ServerHelp::ExerciseAddPress(int value) {
    Player().AddPressVal(value);
    AnnounceUserInfo();
}

bool ServerHelp::ChangeEnergyOrDiamond(int type, int itemId, const std::string& playerId) {
    const auto* price = Config::Expect<CfgGameConfig>(itemId);
    // As above, `type` is the item that pays; `itemId` is the CfgGameConfig row whose Data is the
    // price.
    return price && Pay(type, price->Data, playerId);
}

int ServerHelp::GetCurPass(const std::string& playerId) {
    return GetCreationManage().GetCreationEntity(playerId).currentPass;
}

void ServerHelp::CompleteCreation(const std::vector<int>& itemIds, const std::string& playerId) {
    // A pass that cannot be raised returns before any part is spent.
    if (!GetCreationManage().CanIncPass(playerId)) return;
    const SaveTransaction transaction;
    // In the order in which the parts were placed.
    tsl::ordered_map<int, int> used;
    // Repeated parts are added up: 7, 3, 7 becomes two of 7 and then one of 3, each taken as one
    // amount.
    for (int itemId : itemIds) ++used[itemId];
    for (const auto& [itemId, count] : used) Items().CostItemById(itemId, count, playerId);
    GetCreationManage().IncPass(playerId);
}

const ShopStock& ServerHelp::GetShopData() {
    // A restock and its stamp together, or a stock given anew could be given again.
    const SaveTransaction restock;
    return GetShopManage().GetShopData();
}

bool ServerHelp::Buy(int id, int buyNum, const std::string& playerId) {
    {
        const SaveTransaction transaction;
        if (!GetShopManage().Buy(id, buyNum, playerId)) return false;
        // Read without a null check, which relies on Buy having returned false for an id that has
        // no row.
        if (Config::GetItem<CfgShopType>(id)->Type == ShopType::kFood)
            Tasks().RecordTask(playerId, TaskType::buyFood);
        // A food purchase counts for both tasks, and each counts once whatever buyNum is.
        Tasks().RecordTask(playerId, TaskType::shopping);
    }
    AnnounceUserInfo();
    EventMgr::FireEvent(EventDef::ShopRefresh);
    return true;
}

void ServerHelp::GetActiveVal(const std::string& playerId, int id) {
    Tasks().GetActiveVal(playerId, id);
    EventMgr::FireEvent(EventDef::TaskListUpate);
}

void ServerHelp::GetTaskReward(const std::string& playerId, int rewardId) {
    std::vector<GoodsInfo> given;
    {
        const SaveTransaction transaction;
        // Kept outside the block, so that the reward is shown after the transaction has closed.
        given = Tasks().GetReward(playerId, rewardId);
    }
    EventMgr::FireEvent(EventDef::TaskRewardListUpdate);
    ShowTaskReward(given);
}

void ServerHelp::GetAllTaskReward(const std::string& playerId) {
    std::vector<GoodsInfo> given;
    {
        const SaveTransaction transaction;
        // The active values are collected first, so that GetAllReward works on the state they
        // leave.
        Tasks().GetAllActiveVal(playerId);
        given = Tasks().GetAllReward(playerId);
    }
    EventMgr::FireEvent(EventDef::TaskListUpate);
    EventMgr::FireEvent(EventDef::TaskRewardListUpdate);
    ShowTaskReward(given);
}

void ServerHelp::LogTag(std::string_view Tag, std::string_view message) {
    engine::Log::Info("--------------{}------------------", Tag);
    // The message is an argument and not the format, so braces in it are printed as they stand.
    engine::Log::Info("{}", message);
}
