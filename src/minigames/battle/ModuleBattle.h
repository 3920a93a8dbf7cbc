#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/ModuleBase.h"
#include "minigames/battle/BattleRules.h"
#include "minigames/battle/WorkItem.h"

// How many battles of each chapter were entered on one day.
struct BattleRecord {
    std::map<std::string, int> Records;
    int64_t time = 0;
    ENGINE_FIELDS(Records, time)
};

enum class BattleResult { Succuss = 0, Fail = 1 };

// The state of the card battle: the works chosen, the run of battles, and the battle being fought.
class ModuleBattle : public Kestrel::ModuleBase {
public:
    static constexpr int kSlots = 5;
    static constexpr int kFieldSlots = 2;
    static constexpr int kAllTypes = -1;
    static constexpr bool AutoDefault = false;

    // --- Choosing works

    // The owned works of a talent that are not in a slot.
    std::vector<WorkItem> GetCreatonByType(int type) const;
    // A row that the tables lack is logged, and null.
    WorkItem GetWorkItemById(int goodsId) const;
    void AddUsedItemId(int id);
    void RemoveUsedItemId(int id);
    void ReplaceUsedItemId(int index1, int index2);
    // An empty slot holds 0.
    const std::array<int, kSlots>& GetUsedItemIds() const { return usedItemIds; }
    bool isSelectItem() const;
    void Recommond();

    // --- Entering

    // Chooses the chapter and opens the preparation screen. False when the energy is short.
    bool CheckEnemy(int mainlineId);
    int GetCurBattleMainlineId() const { return curBattleMainlineId; }
    const StaticConfig::CfgMainlineFightItem* GetCfgFightItem() const { return CfgMainlineFightItem; }
    int GetMaxBattleTimes() const;
    // Starts a run of that many battles with its first.
    bool EnterBattle(int times);
    // Pays for the run's next battle and sets it up. When that cannot be done, the run ends.
    bool EnterBattle();
    bool HasBattleTimes() const { return battleTimes > 0; }
    void EndRun() { battleTimes = 0; }
    void SetBattleTimes(int mainlineId);
    int GetBattleTimesByMainlineId(int mainlineId);

    // --- Fighting

    const std::vector<int>& GetInBattleItemIds() const { return inBattleItemIds; }
    int GetCurRound() const { return curRound; }
    // Moves the next enemy into the field slot; null when none is waiting.
    std::shared_ptr<const NpcData> GetNpcData(int index);
    // Plays the first card of the hand on the enemy in the field slot, and returns the damage.
    float Attack(int index);
    void ToNexRound();
    // True once the battle is won or lost. The first time, it pays the rewards or shows the loss.
    bool CheckEnd();
    bool IsFighting() const { return state == State::Fighting; }
    // No reward dialog opens for such a win, so the scene has to go on by itself.
    bool IsWonWithoutReward() const { return state == State::WonWithoutReward; }

    bool IsAuto() const;
    void SetIsAuto(bool value);

private:
    enum class State { Over, Fighting, WonWithoutReward };

    bool CanPlayChosenWorks() const;
    bool CostEnemy();
    bool SetNpcData();
    void DealHand();
    int& TodaysCount(int mainlineId);

    std::array<int, kSlots> usedItemIds{};
    int curBattleMainlineId = 0;
    int curRound = 0;
    std::vector<NpcData> npcDatas;
    // Shared with the bubbles, which still draw an enemy after the next one has taken its slot.
    std::array<std::shared_ptr<NpcData>, kFieldSlots> inBattleNpcData;
    const StaticConfig::CfgMainlineFightItem* CfgMainlineFightItem = nullptr;
    std::vector<int> inBattleItemIds;
    int battleTimes = 1;
    std::optional<BattleRecord> records;
    State state = State::Over;
};
