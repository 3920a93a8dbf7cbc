/*
 * Stores the guide step and the privacy choice before it taps the login button, then waits for the
 * home screen.
 */
#include "support/game/EnterHome.h"

#include "playtest/driver/Script.h"

void EnterHome(Driver& game) {
    Script script(game);
    for (const char* line : {"store NewGuideStep 10", "store choosePrivacy 1", "until UILogin/Button",
                             "tap UILogin/Button", "gone UILogin", "until UIHome"}) {
        script.Execute(line);
    }
}
