/*
 * Sends the player to one item source after another in a running game, and checks that a landmark
 * of each target screen can be reached.
 */
#include "hub/task/ModuleWay.h"

#include <gtest/gtest.h>

#include "data/defs/GameDef.h"
#include "playtest/driver/Driver.h"
#include "shell/Screen.h"
#include "support/game/EnterHome.h"

namespace {

TEST(ModuleWay, EverySourceComesToTheFrontWhetherOrNotItIsOpenAlready) {
    const std::pair<int, const char*> kWays[] = {
        {GetWayType::foodShop, R"(UIShop/"红苹果")"},    {GetWayType::inspire, "UIInspire/BtnClose"},
        {GetWayType::equipShop, R"(UIShop/"柔软毛巾")"}, {GetWayType::creation, "UICreation/BtnClose"},
        {GetWayType::itemShop, R"(UIShop/"改名卡")"},    {GetWayType::exercise, "UIExercise/BtnClose"},
        {GetWayType::recommendShop, "UIShop/BtnGet"},    {GetWayType::icebox, "UIStress/BtnClose"},
        {GetWayType::ability, "UIAbility/BtnClose"},     {GetWayType::inspire, "UIInspire/BtnClose"}};
    Driver game;
    EnterHome(game);
    const int screens = UIMgr::GetUIOpenCount();
    // This way opens no screen. The wait gives one that opens late the time to show up in the
    // count.
    Module<ModuleWay>().Go(GetWayType::unlockWeigth);
    game.Wait(0.5f);
    EXPECT_EQ(UIMgr::GetUIOpenCount(), screens);

    // Nothing is closed between the ways, so the later shop entries and the second inspire meet
    // screens that are already open beneath others.
    for (const auto& [way, landmark] : kWays) {
        Module<ModuleWay>().Go(way);
        EXPECT_NO_THROW(game.Aim(landmark)) << "way " << way;
    }
}

}  // namespace
