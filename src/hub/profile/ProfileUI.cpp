/*
 * Rewrites the number and the bar whenever the component is enabled, and leaves both as they were
 * while the login module or its user info is absent.
 */
#include "hub/profile/ProfileUI.h"

#include "hub/stress/StressShare.h"
#include "shell/login/ModuleLogin.h"

ENGINE_COMPONENT(ProfileUI);

namespace {

constexpr float kBarWidth = 92;

}  // namespace

void ProfileUI::Bind(Binder& bind) {
    bind("ImgPro", ImgPro);
    bind("TxtNum", TxtNum);
}

void ProfileUI::OnEnable() {
    if (!Kestrel::ModuleMgr::HasModule<ModuleLogin>()) return;
    const ModuleLogin& login = Module<ModuleLogin>();
    if (!login.userInfo) return;
    TxtNum->SetText(fmt::format("{}", login.GetWeightVal()));
    // A share of 0.5 makes the bar 46 wide.
    ImgPro->SetWidth(StressShare(login.userInfo->StressValue, login.GetMaxStressVal()) * kBarWidth);
}
