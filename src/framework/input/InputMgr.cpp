/*
 * Follows the pointer once a frame and turns presses, drags, releases and wheel turns into events
 * for the node under it. Update works out the event, Deliver finds the topmost collider, and
 * FireEvent calls the handlers in that node's table. The tables and the state of the press live in
 * one singleton.
 */
#include "framework/input/InputMgr.h"

#include "engine/assets/Binder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "framework/core/Singleton.h"

namespace Kestrel {

ENGINE_COMPONENT(Collider2D);

namespace {

using engine::Input, engine::Node, engine::Vec2;

// The most that the pointer may stray in a click, as a squared distance in pixels.
constexpr float kClickSlack = 0.2f;

struct InputMgrInner : Singleton<InputMgrInner> {
    struct Table {
        // Tells the node from a later one at the same address.
        engine::Ref<const Node> object;
        Events events;
    };

    bool isMouseDown = false;
    Vec2 mouseDownPos;
    std::map<const Node*, Table> events;
};

// Searches the last child first and children before their parent, so what comes later in the tree
// wins. An inactive node hides its whole subtree, but a child may be hit outside its parent's
// rectangle.
const Node* TopmostCollider(const Node* node, Vec2 worldPoint) {
    if (!node->IsActive()) return nullptr;
    for (int i = node->ChildCount(); i-- > 0;) {
        if (const Node* hit = TopmostCollider(node->Child(i), worldPoint)) return hit;
    }
    const bool isHit =
        node->FindComponent<Collider2D>() && node->LocalRect().Contains(node->WorldToLocal(worldPoint));
    return isHit ? node : nullptr;
}

}  // namespace

void InputMgr::Init(bool multiTouchEnabled) { Input::SetMultiTouch(multiTouchEnabled); }

void InputMgr::Update() {
    InputMgrInner& self = InputMgrInner::Instance();
    const Vec2 pointer = Input::PointerPosition();

    if (Input::WasPointerPressed()) {
        // isMouseDown stays false here, so the drag and release that follow a press on the
        // interface send nothing.
        if (Input::Raycast(pointer)) return;
        self.isMouseDown = true;
        self.mouseDownPos = pointer;
        Deliver(MouseEvent::MouseDown, {});
    }
    const Vec2 back = self.mouseDownPos - pointer;
    if (Input::WasPointerReleased()) {
        // Drops a release whose press was not taken.
        if (!std::exchange(self.isMouseDown, false)) return;
        Deliver(MouseEvent::MouseUp, {});
        // Straying 0.4 pixels gives 0.16 and is still a click; a whole pixel gives 1 and is not.
        if (back.x * back.x + back.y * back.y > kClickSlack) return;
        Deliver(MouseEvent::MouseClick, {});
    }
    // Sent in every frame of the hold, even without movement, to the node now under the pointer
    // and not to the one pressed.
    if (self.isMouseDown) Deliver(MouseEvent::MouseMove, {back.x, back.y, 0});
    if (const float wheel = Input::Wheel(); wheel != 0) Deliver(MouseEvent::MouseMove, {wheel, wheel, 1});
}

void InputMgr::Deliver(MouseEvent eventId, MouseVector vector) {
    // Without any table nobody listens, which saves the search through the scene.
    const engine::Camera* camera =
        InputMgrInner::Instance().events.empty() ? nullptr : engine::Camera::Main();
    if (!camera) return;
    const Vec2 worldPoint = camera->ScreenToWorld(Input::PointerPosition());
    // A hit node without handlers still keeps the event from the nodes behind it.
    if (const Node* hit = TopmostCollider(engine::Scene::Root(), worldPoint)) FireEvent(eventId, hit, vector);
}

bool InputMgr::HasEvent(MouseEvent eventId, const Node* object) {
    const Events* table = FindTable(object);
    return table && table->HasEvent(eventId);
}

void InputMgr::FireEvent(MouseEvent eventId, const Node* object, const Arg& eventArg) {
    // A copy, as a handler may clear the tables.
    if (const Events* table = FindTable(object)) Events(*table).FireEvent(eventId, eventArg);
}

void InputMgr::Clear() { InputMgrInner::Instance().events.clear(); }

Events& InputMgr::TableOf(const Node* object) {
    auto& tables = InputMgrInner::Instance().events;
    // Clearing out dead nodes first gives a new node at a reused address a fresh table instead of
    // the old handlers.
    std::erase_if(tables, [](const auto& entry) { return entry.second.object.Expired(); });
    return tables.try_emplace(object, InputMgrInner::Table{object, {}}).first->second.events;
}

Events* InputMgr::FindTable(const Node* object) {
    auto& tables = InputMgrInner::Instance().events;
    const auto found = tables.find(object);
    return found == tables.end() || found->second.object.Expired() ? nullptr : &found->second.events;
}

}  // namespace Kestrel
