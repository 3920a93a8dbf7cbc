#include "engine/ui/ScrollRect.h"

#include "engine/assets/Binder.h"
#include "engine/core/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// What is left of the speed after a second of coasting.
constexpr float kCoasting = 0.08f;
constexpr float kRestingSpeed = 8;
// Past an end the content follows the finger by this part, and returns at this rate.
constexpr float kOverstretch = 0.35f;
constexpr float kReturnPerSecond = 14;
constexpr float kUnitsPerNotch = 110;
// A list learns how long it really is as its rows come into view, so reaching a place may take several tries.
constexpr int kMostTries = 16;

}  // namespace

ENGINE_COMPONENT(ScrollRect);

void ScrollRect::Bind(Binder& bind) { bind("axis", axis, {{"x", 0}, {"y", 1}}); }

void ScrollRect::OnCreate() {
    content = GetNode()->Get("Content");
    Viewport()->SetClips(true);

    // Along the axis the content hangs from the top or the left, so that it can grow without moving.
    Vec2 min = content->AnchorMin(), max = content->AnchorMax(), pivot = content->Pivot();
    const float length = content->Size()[axis];
    min[axis] = max[axis] = pivot[axis] = static_cast<float>(axis);
    content->SetAnchors(min, max);
    content->SetPivot(pivot);
    content->SetSizeAlong(axis, length);
    MoveTo(0);
}

Node* ScrollRect::Viewport() const { return content->Parent(); }

float ScrollRect::Offset() const {
    return axis == 1 ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float ScrollRect::MaxOffset() const {
    return std::max(0.0f, content->Size()[axis] - Viewport()->Size()[axis]);
}

float ScrollRect::MoveTo(float offset) {
    const bool moved = offset != Offset();
    axis == 1 ? content->SetAnchoredY(offset) : content->SetAnchoredX(-offset);
    if (!moved) return 0;
    const float pushed = OnMoved();
    onScroll.Invoke();
    return pushed;
}

// A move that the player watches. It follows content that is pushed along, so that nothing is seen to jump.
void ScrollRect::Slide(float offset) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const float pushed = MoveTo(offset);
        if (pushed == 0) return;
        offset += pushed;
        grab += pushed;
        lastOffset += pushed;
    }
}

void ScrollRect::SetOffset(float offset) {
    velocity = 0;
    dragging = false;
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollRect::ScrollToEnd() {
    Layout::Rebuild(content);
    for (int tries = 0; tries < kMostTries; ++tries) {
        SetOffset(MaxOffset());
        if (Offset() == MaxOffset()) return;
    }
}

void ScrollRect::SetScrollable(bool value) {
    scrollable = value;
    if (!scrollable) OnDisable();
}

float ScrollRect::Along(Vec2 screenPoint) const {
    const Vec2 local = Camera::Main()->ScreenToLocal(Viewport(), screenPoint);
    return axis == 1 ? local.y : -local.x;
}

bool ScrollRect::WantsDrag(const PointerEvent& event) {
    const Vec2 way = event.position - event.pressPosition;
    return scrollable && MaxOffset() > 0 && std::abs(way[axis]) >= std::abs(way[1 - axis]);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    lastOffset = Offset();
    grab = Offset() - Along(event.position);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float wanted = grab + Along(event.position);
    Slide(Lerp(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kOverstretch));
}

void ScrollRect::OnWheel(float notchesUp) {
    if (!scrollable || dragging) return;
    velocity = 0;
    Slide(std::clamp(Offset() - notchesUp * kUnitsPerNotch, 0.0f, MaxOffset()));
}

void ScrollRect::Update() {
    const float seconds = Clock::DeltaTime();
    if (!content || seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, 0.4f);
        lastOffset = Offset();
        return;
    }
    if (velocity == 0 && Offset() == 0) return;
    if (velocity != 0 && Input::WasPointerPressed()) {
        const Node* touched = Input::Raycast(Input::PointerPosition());
        if (touched && touched->IsInside(GetNode())) velocity = 0;
    }

    float offset = Offset() + velocity * seconds;
    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    velocity *= offset == inside ? std::pow(kCoasting, seconds) : 0.5f;
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    offset = std::abs(offset - inside) < 0.5f
                 ? inside
                 : Lerp(offset, inside, std::min(1.0f, kReturnPerSecond * seconds));
    Slide(offset);
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = 0;
}

}  // namespace engine
