/*
 * Starts the game, enters the home screen and checks in the live UI which chat button a lookup
 * finds first, then opens the map and checks that no Animator is found there.
 */
#include <gtest/gtest.h>

#include "hub/home/BoxButtons.h"
#include "playtest/driver/Driver.h"
#include "support/game/EnterHome.h"

namespace {

TEST(HubTemplates, TheHomeFindsItsOwnPhoneButtonAndTheMapHasNoAnimator) {
    Driver game;
    EnterHome(game);
    EXPECT_EQ(game.Until("UIHome")->Get("BtnChat")->FindComponentInParent<BoxButtons>(), nullptr)
        << "UIHome.xml: the button bar's BtnChat is found before the screen's own";

    game.Tap("UIHome/BtnOut");
    EXPECT_EQ(game.Until("UIWorld")->FindComponent<Animator>(), nullptr)
        << "UIWorld.xml: the map ticks no timers, so with a clip on its root it would never finish closing";
}

}  // namespace
