#include "shell/guide/UIGuide.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "shell/UIUtil.h"

using engine::Clock, engine::Input;

namespace {

constexpr Vec2 kSpotlightMargin{36, 36};
// How far inside the target's edge the fingertip lands, and the room that the hand needs beyond it.
constexpr float kFingerInset = 22;
constexpr float kHandRoom = 150;
// Long enough for a screen to finish sliding its buttons in.
constexpr float kPatienceSeconds = 2;

}  // namespace

void UIGuide::OnInit() {
    uiCamera = engine::Scene::Root()->GetComponent<Camera>("UICamera");
    EffectAni = GetChildObject("EffectDianji");
    arm = GetChildObject("Arm");
    spotlight = GetChildObject("Spotlight");
}

void UIGuide::OnOpen(const Args& args) {
    UIBase::OnOpen(args);
    target = args[0].Is<Ref<Node>>() ? args.Get<Ref<Node>>(0) : nullptr;
    openedInFrame = Clock::Frame();
    pressedOnTarget = false;
    secondsOutOfReach = 0;
    EffectAni->SetActive(target);
    spotlight->SetActive(target);
    if (target) MarkTarget();
}

bool UIGuide::AcceptsTouch(Vec2 screenPoint) {
    return target && spotlight->IsActive() && !uiCamera->Contains(target, screenPoint);
}

void UIGuide::Update() {
    UIBase::Update();
    if (target.Expired() || (target && (IsOutOfReach() || HasRefusedTap()))) return UIUtil::Close<UIGuide>();
    if (target) MarkTarget();
}

// Every frame, since the target may still be on its way in, or lie on a map that is moving.
void UIGuide::MarkTarget() {
    const float pivot = target->Pivot().y;
    const float toMiddle = pivot == 0 ? target->Height() / 2 : pivot == 1 ? -target->Height() / 2 : 0;
    const Vec2 point = UIUtil::WorldToLocalPointInRectangle(target->WorldPosition(), GetNode());
    EffectAni->SetAnchoredPosition({point.x, point.y + toMiddle});

    const Rect area = target->WorldRect();
    spotlight->SetWorldPosition(area.Center());
    spotlight->SetSize(area.Size() + kSpotlightMargin);
    PlaceHand(area);
}

// The hand stays off the target's words: it reaches down to the top edge, or up where there is no room above.
void UIGuide::PlaceHand(const Rect& area) {
    const Rect display = GetNode()->WorldRect();
    const bool fromAbove = area.max.y + kHandRoom < display.max.y;
    const bool fromLeft = area.Center().x + kHandRoom > display.max.x;
    arm->SetScale({fromLeft ? -1.0f : 1.0f, fromAbove ? -1.0f : 1.0f});
    arm->SetWorldPosition(
        {area.Center().x, fromAbove ? area.max.y - kFingerInset : area.min.y + kFingerInset});
}

// A target that accepts its tap closes the overlay while the tap is handled, which is before this is asked.
bool UIGuide::HasRefusedTap() {
    if (Clock::Frame() == openedInFrame) return false;
    const bool onTarget = uiCamera->Contains(target, Input::PointerPosition());
    if (Input::WasPointerPressed()) pressedOnTarget = onTarget;
    return Input::WasPointerReleased() && std::exchange(pressedOnTarget, false) && onTarget;
}

// Hidden, off the display, or under another screen.
bool UIGuide::IsOutOfReach() {
    const Rect whole = target->WorldRect();
    const Rect inView = whole.Intersection(GetNode()->WorldRect());
    const Node* hit = inView.IsEmpty() ? nullptr : Input::Raycast(uiCamera->WorldToScreen(inView.Center()));
    const bool covered = hit && !hit->IsInside(target) && !target->IsInside(hit);
    // A hand over some other screen's button would lead the player round in circles.
    EffectAni->SetActive(!covered);
    spotlight->SetActive(!covered);
    // A strip at the edge of the display, as a map dragged by its target can leave, takes no fingertip, and
    // the overlay lets no other touch bring the target back.
    const Vec2 fingertip{std::min(whole.Size().x, 2 * kFingerInset),
                         std::min(whole.Size().y, 2 * kFingerInset)};
    const bool tooThin = inView.IsEmpty() || inView.Size().x < fingertip.x || inView.Size().y < fingertip.y;
    secondsOutOfReach = tooThin || covered ? secondsOutOfReach + Clock::DeltaTime() : 0;
    return !target->IsShown() || secondsOutOfReach > kPatienceSeconds;
}
