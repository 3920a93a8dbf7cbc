/*
 * Gets the whole game to its home screen, and on request to a later step of the main line, by
 * running playtest commands. EnterHome does the login both at the start and after a restart.
 */
#include "support/game/TestMinigame.h"

#include "data/rules/ItemsManager.h"
#include "data/rules/ServerHelp.h"
#include "engine/core/Strings.h"
#include "minigames/battle/UIBattleCostTips.h"
#include "playtest/driver/Script.h"
#include "support/game/EnterHome.h"

TestMinigame::TestMinigame(int finishedStep) {
    EnterHome(*this);
    if (finishedStep == 0) return;
    Play(fmt::format("finish {}", finishedStep));
    // Leaves the popups of the newly unlocked places behind.
    LogInAgain();
}

void TestMinigame::Play(std::string_view commands) {
    Script script(*this);
    // Lines are trimmed and blank ones skipped, so a block of commands may be indented or have
    // spaces around its line breaks.
    for (const std::string& line : engine::Split(commands, '\n')) {
        if (const auto command = engine::Trim(line); !command.empty()) script.Execute(command);
    }
}

void TestMinigame::LogInAgain(double secondsLater) {
    Restart(secondsLater);
    EnterHome(*this);
}

void TestMinigame::PrepareBattle(int chapter) {
    UIMgr::Open<UIBattleCostTips>(Kestrel::Config::GetItem<StaticConfig::CfgMainlineType>(chapter));
    Play("until UIBattleCostTips \n tap UIBattleCostTips/BtnSure \n until UIBattle \n gone UIBattleCostTips");
}

int TestMinigame::Amount(int itemId) { return ServerHelp::GetItemsManager().GetAmount(itemId); }
