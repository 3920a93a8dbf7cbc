/*
 * Supplies the playtest commands that change the game's own state. Each is a plain function that
 * takes its arguments off the line in order, acts on the local store or the rules behind
 * ServerHelp, and gives back an empty value. GameCommands lists them in a table, which Script
 * joins to the engine's and searches by name.
 */
#include <limits>

#include "data/config/Tables.h"
#include "data/defs/EventDef.h"
#include "data/rules/MainLineManage.h"
#include "data/rules/PlayerManage.h"
#include "data/rules/ServerHelp.h"
#include "data/rules/TalentRules.h"
#include "data/rules/WeightManage.h"
#include "data/util/GameUtil.h"
#include "framework/core/ModuleMgr.h"
#include "framework/events/EventMgr.h"
#include "playtest/driver/Script.h"
#include "shell/login/ModuleLogin.h"

namespace {

int Integer(Script::Line& line) {
    const double number = line.Number();
    // Fractions, NaN and infinity fail here, before the cast could overflow. The range is even on
    // both sides, so 2147483647 passes and -2147483648 does not.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        engine::Fail("{} is not an integer", number);
    }
    return static_cast<int>(number);
}

std::string Store(Script&, Script::Line& line) {
    const std::string key = line.Word();
    GameUtil::SetLocalStorageItem(key, Integer(line));
    return "";
}

std::string Give(Script&, Script::Line& line) {
    const int item = Integer(line);
    const int amount = Integer(line);
    const UserInfo* player = Kestrel::Module<ModuleLogin>().userInfo;
    if (!player) engine::Fail("nobody is logged in");
    if (!Kestrel::Config::GetItem<StaticConfig::CfgItemType>(item)) engine::Fail("there is no item {}", item);
    if (!ServerHelp::AddItem(item, amount, player->ID)) engine::Fail("nothing was given");
    // UpdateUserInfo comes before the event, so that whatever listens runs after it.
    ServerHelp::GetPlayerManage().UpdateUserInfo();
    Kestrel::EventMgr::FireEvent(EventDef::UpdateUserInfo);
    return "";
}

std::string Finish(Script&, Script::Line& line) {
    const int last = Integer(line);
    auto& mainLines = ServerHelp::GetMainLineManage();
    for (const auto& step : Kestrel::Config::GetDataInfo<StaticConfig::CfgMainlineType>()) {
        // Unlocks the rows up to one past the last, save those already there: finish 3 unlocks 1
        // to 4 and then completes 1 to 3, which leaves 4 open.
        if (step.ID > last + 1 || mainLines.GetMainlineData().contains(step.ID)) continue;
        mainLines.AddUnlockMainline(step, ServerHelp::CurrentPlayerId());
    }
    for (int step = 1; step <= last; ++step) {
        mainLines.UpdateCompleteMainline(step, ServerHelp::CurrentPlayerId());
    }
    ServerHelp::GetPlayerManage().UpdateUserInfo();
    Kestrel::EventMgr::FireEvent(EventDef::MainlineUnlock);
    return "";
}

std::string Level(Script&, Script::Line& line) {
    const int talent = Integer(line);
    const int level = Integer(line);
    const std::string playerId = ServerHelp::CurrentPlayerId();
    if (playerId.empty()) engine::Fail("nobody is logged in");
    WeightManage& talents = ServerHelp::GetWeightManage();
    // Must stay a reference: the loop ends only as AddTalentExp raises lv in this very row.
    const TalentEntity& row = talents.GetTalentEntityById(talent, playerId);
    while (row.lv < level) {
        const auto step = TalentRules::GetStep(talent, row.lv);
        if (!step) engine::Fail("talent {} has no level {}", talent, level);
        // Adds just what one step lacks: with 100 asked and 30 held, 70. Levels gained before a
        // failure are not taken back.
        talents.AddTalentExp(talent, step->exp - row.exp, playerId);
    }
    return "";
}

}  // namespace

const std::vector<Script::Command>& GameCommands() {
    // Built once, at the first call. AllCommands takes begin and end from two calls, so both must
    // give the same vector.
    static const std::vector<Script::Command> commands = {
        {"store", "KEY NUMBER", "sets an integer of the local store, such as NewGuideStep", Store},
        {"give", "ITEM AMOUNT", "gives the player who is logged in an item, by its id", Give},
        {"finish", "STEP", "finishes the main line up to the step, without rewards, and unlocks the next",
         Finish},
        {"level", "TALENT LEVEL", "raises a talent of the player, by its id, to the level", Level},
    };
    return commands;
}
