/*
 * Draws the player's stress against its limit as a bar and a text, at start and again on
 * UpdateUserInfo.
 */
#include "hub/stress/BoxPress.h"

#include "data/defs/EventDef.h"
#include "hub/stress/StressShare.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/login/ModuleLogin.h"

ENGINE_COMPONENT(BoxPress);

namespace {

// Even an empty bar shows its two round ends.
constexpr float kEndsWidth = 26;
constexpr float kRunWidth = 291;

}  // namespace

void BoxPress::Bind(Binder& bind) {
    bind("TxtProgress", TxtProgress);
    bind("ImgProgress", ImgProgress);
    bind("BtnQuess", BtnQuess);
}

void BoxPress::Start() {
    BtnQuess->onClick.Add([] { UIMgr::Open<UIIntroduction>("pressure_desc"); });
    EventMgr::On(EventDef::UpdateUserInfo, this, &BoxPress::RefreshView);
    RefreshView();
}

void BoxPress::RefreshView() {
    const int stress = Module<ModuleLogin>().userInfo->StressValue;
    const int limit = Module<ModuleLogin>().GetMaxStressVal();
    // An empty bar is 26 wide and a full one 317; 50 of 100 gives 0.5 * 291 + 26 = 171.5. Above
    // the limit the bar stays at 317, while the text still shows the real numbers.
    ImgProgress->SetWidth(StressShare(stress, limit) * kRunWidth + kEndsWidth);
    TxtProgress->SetText(fmt::format("{}/{}", stress, limit));
}
