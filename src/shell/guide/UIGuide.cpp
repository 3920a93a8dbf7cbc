#include "shell/guide/UIGuide.h"

#include <cmath>
#include <optional>
#include <vector>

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
// How far the hand's tapping moves it beyond where it rests, as a share of its size.
constexpr float kTapTravel = 0.2f;

// Where the fingertip lands on the target, and which way the hand reaches from there (the arm's scale).
struct Reach {
    Vec2 fingertip;
    Vec2 facing;
};

// The places the hand may point from, the most natural first: down onto the top edge, then in from a side,
// then up from below.
std::vector<Reach> Reaches(const Rect& area) {
    const Vec2 middle = area.Center();
    const float top = area.max.y - kFingerInset, bottom = area.min.y + kFingerInset;
    const float left = area.min.x + kFingerInset, right = area.max.x - kFingerInset;
    return {{{middle.x, top}, {1, -1}},   {{middle.x, top}, {-1, -1}},  {{left, middle.y}, {-1, -1}},
            {{right, middle.y}, {1, -1}}, {{left, middle.y}, {-1, 1}},  {{right, middle.y}, {1, 1}},
            {{middle.x, bottom}, {1, 1}}, {{middle.x, bottom}, {-1, 1}}};
}

// The words that the player reads around the target: the shown texts of its screen (or, outside a screen, of
// its parent), but for its own. A text
// that is as large as its words has no rectangle of its own, only the size they take.
void CollectWords(const Node* node, const Node* target, std::vector<Rect>& words) {
    if (!node->IsShown() || node == target) return;
    if (const auto* text = node->FindComponent<Text>(); text && !text->GetText().empty()) {
        Rect rect = node->WorldRect();
        if (const auto size = text->PreferredSize(); rect.IsEmpty() && size) {
            const Vec2 at = node->WorldPosition(), pivot = node->Pivot();
            rect = {at - pivot * *size, at + (Vec2{1, 1} - pivot) * *size};
        }
        words.push_back(rect);
    }
    for (int i = 0; i < node->ChildCount(); ++i) CollectWords(node->Child(i), target, words);
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

void UIGuide::OnInit() {
    uiCamera = engine::Scene::Root()->GetComponent<Camera>("UICamera");
    EffectAni = GetChildObject("EffectDianji");
    arm = GetChildObject("Arm");
    hand = GetChildObject("Hand");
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

// The hand stays off the words on the target and around it: of the places that keep it on the display, it
// takes the first that hides the least of them. Without such a place it reaches down to the top edge, or up
// where there is no room above.
void UIGuide::PlaceHand(const Rect& area) {
    const Rect display = GetNode()->WorldRect();
    std::vector<Rect> words;
    const auto* screen = target->FindComponentInParent<UIBase>();
    const Node* around = screen ? screen->GetNode() : target->Parent();
    CollectWords(around ? around : target.Get(), target.Get(), words);

    const Vec2 extent = hand->WorldRect().Size();
    const Vec2 size{std::abs(extent.x), std::abs(extent.y)};
    const Vec2 pivot = hand->Pivot();
    std::optional<Reach> best;
    float leastHidden = 0;
    for (const Reach& reach : Reaches(area)) {
        // Where the hand lies, from the fingertip, with the room that its tapping takes.
        Rect lies{reach.fingertip, reach.fingertip};
        for (const Vec2 corner : {Vec2{-pivot.x, -pivot.y}, Vec2{1 - pivot.x, 1 - pivot.y}})
            lies.Include(reach.fingertip + corner * size * reach.facing);
        lies = {lies.min - size * kTapTravel, lies.max + size * kTapTravel};
        if (!Holds(display, lies)) continue;
        float hidden = 0;
        for (const Rect& word : words) hidden += Area(word.Intersection(lies));
        if (!best || hidden < leastHidden) best = reach, leastHidden = hidden;
    }
    if (!best) {
        const bool fromAbove = area.max.y + kHandRoom < display.max.y;
        const bool fromLeft = area.Center().x + kHandRoom > display.max.x;
        best = Reach{{area.Center().x, fromAbove ? area.max.y - kFingerInset : area.min.y + kFingerInset},
                     {fromLeft ? -1.0f : 1.0f, fromAbove ? -1.0f : 1.0f}};
    }
    arm->SetScale(best->facing);
    arm->SetWorldPosition(best->fingertip);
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
