/*
 * Brings up a run with a player logged in, and reads or changes that player through the data rules
 * alone. The constructor and Restart keep the same order: first the run, then the tables, then the
 * login, which sets the `id` that later calls hand to the rules.
 */
#include "support/data/TestPlayer.h"

#include "data/rules/ItemsManager.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/TaskManage.h"
#include "data/rules/WeightManage.h"
#include "framework/events/EventMgr.h"
#include "support/data/ShippedTables.h"

TestPlayer::TestPlayer(Tables replaced, engine::RunOptions options)
    : run(std::move(options)), tables(std::move(replaced)) {
    LoadShippedTables(tables);
    Login();
}

void TestPlayer::Restart(double secondsLater) {
    run.Restart(secondsLater);
    LoadShippedTables(tables);
    Login();
}

void TestPlayer::Login() {
    // The hook holds `this` and appends, so the rewards pile up over logins, and a restart does
    // not clear them.
    ServerHelp::Hooks().showReward = [this](const auto& goods, RewardType kind) {
        rewards.push_back({goods, kind});
    };
    const auto loadInventory = [this](const UserInfo& user) {
        id = user.ID;
        ServerHelp::GetItemsByPlayerId(id);
    };
    ServerHelp::Login("tester", loadInventory, "", 1);
}

const UserInfo& TestPlayer::Info() const { return ServerHelp::GetPlayerManage().GetUserInfo(); }

int TestPlayer::Amount(int itemId) const { return ServerHelp::GetItemsManager().GetAmount(itemId); }

void TestPlayer::SetAmount(int itemId, int amount) const {
    // AddItem takes a change, not a total: with 30 held and 10 wanted it is given -20.
    ServerHelp::AddItem(itemId, amount - Amount(itemId), id);
    ServerHelp::GetPlayerManage().UpdateUserInfo();
}

const TalentEntity& TestPlayer::Talent(int talentId) const {
    return ServerHelp::GetWeightManage().GetTalentEntityById(talentId, id);
}

void TestPlayer::RaiseTalent(int talentId, int lv) const {
    // Starts below zero by the exp already held. From level 2 with 5 exp to level 4, it adds the
    // steps of levels 2 and 3, less 5.
    int missing = -Talent(talentId).exp;
    for (int from = Talent(talentId).lv; from < lv; ++from)
        missing += TalentRules::GetStep(talentId, from).value().exp;
    ServerHelp::GetWeightManage().AddTalentExp(talentId, missing, id);
}

int TestPlayer::TaskCount(int taskType) const {
    return ServerHelp::GetTaskManage().InitData(id).CountOf(taskType);
}

EventLog::EventLog(std::initializer_list<int> ids) {
    for (int id : ids)
        Kestrel::EventMgr::On(id, static_cast<Object*>(this),
                              [this, id](const Kestrel::Arg&) { fired.push_back(id); });
}
