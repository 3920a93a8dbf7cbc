/*
 * Keeps the tree of rectangles consistent while nodes are made, moved, hidden, resized and
 * destroyed. A parent owns its children and each child points back, so a move goes through Detach,
 * which needs the old parent still set. Visibility is a stored flag that RefreshShown pushes down
 * the tree after a change of activity, parent or destruction, whereas rectangles and transforms
 * are worked out from the parents on each request. Templates are looked up first below a node,
 * then among its ancestors.
 */
#include "engine/scene/Node.h"

#include "engine/assets/Element.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// What stretches with a node has changed size with it, and may hold a layout of its own.
void InvalidateStretched(const Node& node, Vec2 growth) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        // A child takes on only the share of the growth that lies between its anchors: growth
        // {100, 40} with anchors {0, 0} and {0.5, 0} passes on {50, 0}. Where the anchors coincide
        // the share is zero and the walk ends.
        const Vec2 passedOn = growth * (child->AnchorMax() - child->AnchorMin());
        if (passedOn == Vec2{}) continue;
        child->InvalidateLayout();
        InvalidateStretched(*child, passedOn);
    }
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
    if (!parent) parent = Scene::Root();
    Node* node = parent->children.emplace_back(std::make_unique<Node>()).get();
    node->name = std::move(name);
    // Layer and visibility are copied straight from the parent; RefreshShown is not needed, as
    // there are no components to tell yet.
    node->parent = parent;
    node->layer = parent->layer;
    node->shown = parent->shown;
    parent->InvalidateLayout();
    return node;
}

Node* Node::Clone(Node* newParent) const {
    // Create leaves the source null, so a node made by it alone ends here.
    if (!source) Fail("{} cannot be cloned: it was not made from a template", Path());
    return Template(name, source, true).Instantiate(newParent);
}

void Node::Destroy() {
    // The root has no parent and cannot be destroyed, and a second call finds the flag already
    // set.
    if (!parent || std::exchange(destroyed, true)) return;
    // It keeps its parent pointer, so that its place can still be asked for until it is freed.
    Registry::Get<Scene>().destroyedNodes.push_back(Detach());
    // A destroyed node counts as hidden, so this stops the tasks at and below it and refreshes its
    // components while they are all still alive.
    RefreshShown();
}

void Node::DestroyChildren() {
    // Destroyed nodes stay allocated until the scene frees them, so the copied pointers hold even
    // if a callback destroys a later child first.
    for (Node* child : Children()) child->Destroy();
}

// The root's name is left out: "b" in "a", directly below the root, gives "a/b".
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    InvalidateLayout();
    RefreshShown();
}

// All the flags are settled before any callback runs, as a callback may show, hide or destroy anything.
void Node::RefreshShown() {
    std::vector<Ref<Component>> affected;
    MarkShown(affected);
    for (Component* component : affected) {
        if (component) component->Refresh();
    }
}

void Node::MarkShown(std::vector<Ref<Component>>& affected) {
    const bool wanted = active && !destroyed && (!parent || parent->shown);
    // An unchanged flag ends the walk, as nothing below can change either. An inactive child of a
    // node being hidden was hidden already, with all its descendants.
    if (std::exchange(shown, wanted) == wanted) return;
    for (const auto& component : components) {
        if (!shown) component->StopTasks();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->MarkShown(affected);
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise free the node whose method is running. The
    // caller must keep the result for the same reason.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent->InvalidateLayout();
    return self;
}

void Node::SetParent(Node* newParent, bool keepPlace) {
    if (!newParent) newParent = Scene::Root();
    if (destroyed) return;
    // A node counts as inside itself, so this refuses the node as well as its descendants; either
    // would cut a loop off from the root.
    if (newParent->IsInside(this)) Fail("{} cannot be put inside itself", Path());
    // Read before the move, because it depends on the old parent.
    const Vec2 place = WorldPosition();
    std::unique_ptr<Node> self = Detach();
    newParent->children.push_back(std::move(self));
    parent = newParent;
    // This needs the new parent in place. Only the pivot's position is kept, while rotation and
    // scale now combine with those of the new ancestors.
    if (keepPlace) SetWorldPosition(place);
    InvalidateLayout();
    RefreshShown();
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child number {}", Path(), index);
    return children[index].get();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> all(children.size());
    std::ranges::transform(children, all.begin(), &std::unique_ptr<Node>::get);
    return all;
}

int Node::SiblingIndex() const {
    // The root has no siblings to be among.
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (destroyed || !parent) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places among the other children, as the node is already out of the list. In
    // a, b, c, moving a to 1 gives b, a, c, and 2 or more puts it last.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a path that fails in one goes on to the next: with two
        // children "a", of which only the second holds "b", "a/b" is still found.
        Node* match = slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
        if (match) return match;
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const { return FindComponent<Node>(path); }

void Node::ThrowMissing(std::string_view path, std::string_view type) const {
    Fail("there is no {} \"{}\" at or below {} (template {})", type, path, Path(),
         source ? source->source : "none");
}

TemplatePtr Node::FindTemplate(std::string_view templateName) const {
    TemplatePtr found = FindTemplateBelow(templateName);
    for (const Node* above = parent; above && !found; above = above->parent) {
        // Ancestors are asked only for their own templates, so those in a sibling's branch are not
        // found.
        found = above->FindOwnTemplate(templateName);
    }
    return found;
}

TemplatePtr Node::GetTemplate(std::string_view templateName) const {
    TemplatePtr found = FindTemplate(templateName);
    if (!found) ThrowMissing(templateName, "template");
    return found;
}

TemplatePtr Node::FindTemplateBelow(std::string_view templateName) const {
    TemplatePtr found = FindOwnTemplate(templateName);
    for (size_t i = 0; i < children.size() && !found; ++i)
        found = children[i]->FindTemplateBelow(templateName);
    return found;
}

TemplatePtr Node::FindOwnTemplate(std::string_view templateName) const {
    if (!source) return nullptr;
    for (const Element& group : source->children) {
        if (group.tag != "Templates") continue;
        for (const Element& item : group.children) {
            if (item.Get("name") != templateName) continue;
            // This shared pointer points at the item but shares ownership with the source, so the
            // template outlives the node if need be.
            return std::make_shared<Template>(item.Get("name"), std::shared_ptr<const Element>(source, &item),
                                              true);
        }
    }
    return nullptr;
}

// Links the component without running its callbacks; AddComponent calls Create and Refresh
// afterwards.
Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* added = components.emplace_back(std::move(component)).get();
    added->node = this;
    // With several graphics, the one attached last is kept.
    if (auto* drawn = dynamic_cast<Graphic*>(added)) graphic = drawn;
    if (dynamic_cast<LayoutController*>(added)) {
        controlsLayout = true;
        InvalidateLayout();
    }
    return added;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    added->Create();
    added->Refresh();
    return added;
}

void Node::SendMessage(std::string_view message) {
    for (const Node* node = this; node; node = node->parent) {
        for (const Message& exposed : node->messages) {
            // The action is copied before the call, which may change the list that holds it. An
            // entry whose receiver is gone is passed over, and the first match ends the search.
            if (exposed.name == message && exposed.receiver) return Action(exposed.action)();
        }
    }
    Log::Error("Nothing at or above {} answers to \"{}\"", Path(), message);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void Node::Stretch(Insets margin) {
    SetAnchors({0, 0}, {1, 1});
    // A margin of 10 on each side gives offsets {10, 10} and {-10, -10}, hence a size delta of
    // {-20, -20}.
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void Node::SetWorldPosition(Vec2 value) { SetLocalPosition(parent ? parent->WorldToLocal(value) : value); }

void Node::SetSizeAlong(int axis, float length) {
    Vec2 delta = sizeDelta;
    // The anchors already give part of the length: for 100 in a parent 200 wide, with anchors at 0
    // and 1, the delta is -100.
    delta[axis] = length - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis];
    SetSizeDelta(delta);
}

void Node::SetSizeDelta(Vec2 value) {
    const Vec2 before = std::exchange(sizeDelta, value);
    if (before == value) return;
    InvalidateLayout();
    InvalidateStretched(*this, value - before);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the new delta, so the size must be set first. Offsets {10, 10} and {-10, -10} with a
    // central pivot give {10, 10} + {-10, -10}, which is {0, 0}.
    position = min + sizeDelta * pivot;
}

Transform Node::ToWorld() const {
    const Transform own = TransformIn(ParentRect());
    // The node's own transform applies first, then the parent's. Nothing is cached, so each call
    // walks up to the root.
    return parent ? parent->ToWorld() * own : own;
}

void Node::InvalidateLayout() { Layout::Invalidate(*this); }

}  // namespace engine
