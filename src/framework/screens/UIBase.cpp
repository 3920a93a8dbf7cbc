/*
 * Carries a screen through its life: set up once in OnCreate, opened by each OnEnable, and closed
 * by OnClose, which hides the node at once or after the close animation. Hiding it leads to
 * OnDisable, which stamps the time that UIMgr::OnUpdate compares with the clock. A screen reopened
 * before it was hidden goes through Reopen instead.
 */
#include "framework/screens/UIBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/screens/ScreenAdapters.h"
#include "framework/screens/UIMgr.h"
#include "framework/util/DateUtils.h"

namespace Kestrel {
namespace {

constexpr const char* kCloseTimer = "CloseUI";
constexpr float kClosePollSeconds = 0.5f;
// A close animation counts as over once this part of it has played.
constexpr float kCloseProgress = 0.3f;
constexpr int kSecondsKept = 30;

}  // namespace

void UIBase::OnCreate() {
    engine::Node* content = GetNode()->FindChild("Content");
    if (!content) engine::Fail("the screen {} has no child \"Content\"", GetNode()->Name());
    content->AddComponent<UIAdapterScreen>();
    if (engine::Node* background = GetNode()->FindChild("BG")) {
        background->AddComponent<BGAdapterScreen>();
        background->SetBlocksTouch(true);
    }
    OnInit();
    // Set last, so that an exception in OnInit leaves it false; OnEnable then skips OnOpen, and
    // UIMgr::Load destroys the node.
    isSetUp = true;
}

void UIBase::OnEnable() {
    if (!isSetUp) return;
    recycleTime = 0;
    GetNode()->SetTakesInput(true);
    OnOpen(UIMgr::PopArgs(engine::TypeName(typeid(*this))));
}

void UIBase::OnDisable() {
    ScriptBase::OnDisable();
    // Hidden at second 1000, this becomes 1030, and UIMgr::OnUpdate destroys the screen from 1031
    // on.
    recycleTime = DateUtils::GetTimeStampSeconds() + kSecondsKept;
}

void UIBase::Reopen() {
    // Left running, the poll would hide the reopened screen.
    CancelTimer(kCloseTimer);
    // Whatever the close animation has faded must come back, even for a screen that plays no open animation.
    if (auto* animator = GetNode()->FindComponent<engine::Animator>()) animator->Stop();
    // The node is still active, so activating it would not bring this about.
    UIBase::OnEnable();
}

void UIBase::OnOpen(const Args&) { PlayOpenAni(); }

void UIBase::OnClose() {
    if (!PlayCloseAni()) return GetNode()->SetActive(false);
    // Taps are refused while the animation plays; OnEnable accepts them again.
    GetNode()->SetTakesInput(false);
    const auto hideWhenDone = [this] {
        if (!IsAniIsPlaying()) GetNode()->SetActive(false);
    };
    StartTimer(kCloseTimer, kClosePollSeconds, hideWhenDone, kForever);
}

bool UIBase::SwitchTrigger(std::string_view from, std::string_view to) {
    auto* animator = GetNode()->FindComponent<engine::Animator>();
    if (!animator || !animator->HasState(to)) return false;
    // Clears an opposite trigger that may still be pending, so that it cannot undo this switch
    // later.
    animator->ResetTrigger(from);
    animator->SetTrigger(to);
    return true;
}

bool UIBase::IsAniIsPlaying() const {
    const auto* animator = GetNode()->FindComponent<engine::Animator>();
    return animator && animator->NormalizedTime() < kCloseProgress;
}

void UIBase::OnClick(std::string_view child, engine::Action action) {
    engine::Clickable::Of(GetChildObject(child))->onClick.Add(this, std::move(action));
}

void UIBase::OnClickAnywhere(engine::Action action) {
    engine::Clickable::Of(GetNode())->onClick.Add(this, std::move(action));
}

}  // namespace Kestrel
