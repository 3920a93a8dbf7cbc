#pragma once

#include <gmock/gmock.h>

#include "data/util/GameUtil.h"
#include "engine/scene/Scene.h"
#include "playtest/driver/Driver.h"
#include "shell/Screen.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/login/LoginKeys.h"

// The whole game, just started, for a player who has given consent and finished the guide.
struct ShellFixture : testing::Test {
    ShellFixture() {
        GameUtil::SetLocalStorageItem(LoginKeys::kConsent, 1);
        Module<ModuleGuide>().SetCurStep(NewGuideType::end);
    }

    void PressStart() {
        game.Tap("UILogin/Button");
        game.Frames(10);
    }

    void EnterHome() {
        PressStart();
        game.Gone("UILogin");
        game.Until("UIHome");
    }

    std::string TextAt(std::string_view path) { return Driver::TextOf(game.Until(path)); }

    // A node above the common screens, from the text of a template.
    static Node* Build(std::string_view xml) {
        return engine::Template::Parse(xml, "common/Test")
            ->Instantiate(UIMgr::Canvas(Kestrel::UILevel::Common));
    }

    Driver game;
};
