/*
 * Queues input events and turns them into state that code can poll and calls to handlers on nodes.
 * Dispatch resets what lasts for one frame, then handles events up to the first press or release.
 * Typing goes to the focused field, the wheel to the nearest handler under the pointer, and finger
 * 0 drives the pointer. A press chooses the nodes that later moves and the release address, and
 * the release forgets them.
 */
#include "engine/ui/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// How far the pointer strays, as a part of the display's height, before a press becomes a drag.
constexpr float kDragThreshold = 0.009f;

Input& Self() { return Registry::Get<Input>(); }

template <class Handler>
Handler* HandlerOn(const Node* node) {
    if (!node) return nullptr;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsRunning()) return handler;
    }
    return nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && !HandlerOn<Handler>(node)) node = node->Parent();
    return node;
}

// Asks the node and its ancestors. Null gives true, which ends the climb above the root; a caller
// that has no node gets true as well, and Send does nothing for null.
bool TakesInput(const Node* node) { return !node || (node->TakesInput() && TakesInput(node->Parent())); }

// Calls each of the node's handlers of that kind. Handlers may add components, hence the index.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // The count is read once, so a component that a handler adds does not get this event.
    for (size_t i = 0, count = node ? node->Components().size() : 0; i < count; ++i) {
        Component* component = node->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) Log::Guard([&] { (handler->*method)(event); });
    }
}

// Filters on ancestors are asked too, so one can refuse touches for everything below its node.
bool PassesFilters(const Node* node, Vec2 point) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* filter = dynamic_cast<TouchFilter*>(component.get());
            if (filter && component->IsRunning() && !filter->AcceptsTouch(point)) return false;
        }
    }
    return true;
}

// As in drawing, a node on a layer that the camera does not show neither takes touches nor clips them.
Node* Hit(Node* node, const Camera& camera, Vec2 point) {
    if (!node->IsActive() || !node->TakesInput()) return nullptr;
    // Layer 5 needs the bit worth 32 in the mask. An unseen node is passed over, but its children
    // are still tried.
    const bool seen = camera.cullingMask >> (node->Layer() & 31) & 1;
    if (seen && node->Clips() && !camera.Contains(node, point)) return nullptr;
    // The last child is tried first and the node itself after its children, so a later sibling
    // wins over an earlier one and a child over its parent.
    for (int i = node->ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = Hit(node->Child(i), camera, point)) return hit;
    }
    const bool touchable = seen && (node->BlocksTouch() || HandlerOn<PointerHandler>(node));
    // Null sends the search on to the caller's earlier children, so a touch refused here can still
    // land on something else.
    return touchable && camera.Contains(node, point) && PassesFilters(node, point) ? node : nullptr;
}

}  // namespace

void Input::Post(InputEvent event) { Self().queue.push_back(std::move(event)); }
Vec2 Input::PointerPosition() { return Self().pointer.position; }
bool Input::IsPointerDown() { return Self().down; }
bool Input::WasPointerPressed() { return Self().pressed; }
bool Input::WasPointerReleased() { return Self().released; }
float Input::Wheel() { return Self().wheel; }
const std::vector<Touch>& Input::Touches() { return Self().touches; }
void Input::SetMultiTouch(bool enabled) { Self().multiTouch = enabled; }
InputField* Input::Focused() { return Self().focused; }
// Move clears the click node when another node takes the drag, so a button stops being held once a
// list around it scrolls.
Node* Input::Held() { return Self().down ? Self().clickNode.Get() : nullptr; }

Node* Input::Raycast(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    // Beside the picture, in a window of another shape, lie nodes that nobody can see.
    const bool inView = Rect{{}, Screen::Size()}.Contains(screenPoint);
    return camera && inView ? Hit(Scene::Root(), *camera, screenPoint) : nullptr;
}

void Input::Focus(InputField* field) {
    // The new focus is stored first, so Focused no longer gives the old field while its edit ends.
    InputField* before = std::exchange(Self().focused, field);
    if (before && before != field) Log::Guard([before] { before->EndEdit(); });
}

bool Input::Dispatch() {
    const bool touched = !queue.empty();
    pressed = released = false;
    wheel = 0;
    // A released touch stays listed as Ended until the next call, which gives code that polls a
    // chance to see it.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;
    if (focused && !TakesInput(focused->GetNode())) Focus(nullptr);

    // A press or a release ends the frame's share, so that code which asks each frame sees every one.
    while (!queue.empty() && !pressed && !released) {
        // The event leaves the queue before it is handled, so handlers may post more behind it.
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        Log::Guard([&] { Handle(event); });
    }
    return touched;
}

void Input::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Text || event.kind == Kind::Composition || event.kind == Kind::Key) {
        if (focused) focused->Handle(event);
        return;
    }
    if (event.kind == Kind::Wheel) {
        wheel += event.wheel;
        auto* handler = HandlerOn<WheelHandler>(NearestWith<WheelHandler>(Raycast(pointer.position)));
        if (handler) handler->OnWheel(event.wheel);
        return;
    }

    if (event.finger == 0 || multiTouch) TrackTouch(event);
    if (event.finger != 0) return;
    pointer.delta = event.position - pointer.position;
    pointer.position = event.position;
    // The move comes before the release, so an Up event at a new place can still start and carry a
    // drag before ending it.
    if (down && pointer.delta != Vec2{}) Move();
    if (event.kind == Kind::Down && !down) Press();
    if (event.kind == Kind::Up && down) Release();
}

void Input::TrackTouch(const InputEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.kind == InputEvent::Kind::Down)
            touches.push_back({event.finger, event.position, Touch::Phase::Began});
        return;
    }
    touch->position = event.position;
    if (event.kind == InputEvent::Kind::Up) {
        touch->phase = Touch::Phase::Ended;
    } else if (touch->phase == Touch::Phase::Stationary) {
        touch->phase = Touch::Phase::Moved;
    }
}

void Input::Press() {
    down = pressed = true;
    dragDecided = false;
    pointer.pressPosition = pointer.position;
    hitNode = Raycast(pointer.position);
    // Press and click may go to different nodes, each the nearest at or above the one hit.
    pressNode = NearestWith<PressHandler>(hitNode);
    clickNode = NearestWith<ClickHandler>(hitNode);
    // Pressing elsewhere ends the edit, and does so before OnPointerDown, whose handlers may set a
    // new focus.
    if (focused && focused->GetNode() != clickNode) Focus(nullptr);
    Send(pressNode, &PressHandler::OnPointerDown, pointer);
}

void Input::Move() {
    // At a height of 1080 the pointer has to stray more than 9.72 from where it was pressed. The
    // choice is made once for a press, even if no node wants the drag.
    if (!dragDecided && TakesInput(hitNode) &&
        (pointer.position - pointer.pressPosition).Length() > kDragThreshold * Screen::Height()) {
        dragDecided = true;
        Node* node = NearestWith<DragHandler>(hitNode);
        // A handler that declines leaves the drag to the next one above it.
        while (node && !HandlerOn<DragHandler>(node)->WantsDrag(pointer))
            node = NearestWith<DragHandler>(node->Parent());
        dragNode = node;
        // A drag on another node cancels the click; a node that handles both can still be clicked
        // after dragging.
        if (node && node != clickNode) clickNode = nullptr;
        Send(dragNode, &DragHandler::OnBeginDrag, pointer);
    }
    // The move that begins a drag also reaches OnDrag, right after OnBeginDrag.
    if (TakesInput(dragNode)) Send(dragNode, &DragHandler::OnDrag, pointer);
}

void Input::Release() {
    // Cleared before the handlers run, so Held gives null inside them.
    down = false;
    released = true;
    Send(pressNode, &PressHandler::OnPointerUp, pointer);
    // The click counts if the release leads to the same click node, even through a different child
    // of it.
    if (clickNode && NearestWith<ClickHandler>(Raycast(pointer.position)) == clickNode) {
        Send(clickNode, &ClickHandler::OnPointerClick, pointer);
    }
    Send(dragNode, &DragHandler::OnEndDrag, pointer);
    // The sends above need these nodes, so they are cleared last.
    hitNode = pressNode = clickNode = dragNode = nullptr;
}

}  // namespace engine
