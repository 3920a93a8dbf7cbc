#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rules/ServerHelp.h"
#include "engine/core/Ref.h"
#include "support/engine/TestRun.h"

// A run with a player logged in on the shipped tables, and no screens.
class TestPlayer {
public:
    // By table name, the texts to load in place of the shipped ones.
    using Tables = std::map<std::string, std::string>;

    struct ShownReward {
        std::vector<GoodsInfo> goods;
        RewardType kind;
    };

    explicit TestPlayer(Tables replaced = {}, engine::RunOptions options = {});

    // Ends the run, lets the time pass, and logs in again on the same save.
    void Restart(double secondsLater = 0);
    void Login();

    const UserInfo& Info() const;
    int Amount(int itemId) const;
    void SetAmount(int itemId, int amount) const;
    const TalentEntity& Talent(int talentId) const;
    // Raises a talent to the start of that level.
    void RaiseTalent(int talentId, int lv) const;
    int TaskCount(int taskType) const;

    TestRun run;
    std::string id;
    // What the reward dialog would have shown.
    std::vector<ShownReward> rewards;

private:
    Tables tables;
};

// Notes the events of the given ids as they are fired, in the current run.
class EventLog : engine::Object {
public:
    explicit EventLog(std::initializer_list<int> ids);

    // Those fired since the last call.
    std::vector<int> Take() { return std::exchange(fired, {}); }

private:
    std::vector<int> fired;
};
