#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Geometry.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;
struct Element;

// A rectangle in the scene. It owns its children and its components.
//
// Its anchors are two points in the parent's rectangle, from 0 to 1. Its size is the distance between them
// plus its size delta, and its anchored position is where its pivot lies from them. Local space has the pivot
// at its origin. World space is in canvas units, with the middle of the display at its origin.
class Node final : public Object {
public:
    // A null parent is the scene's root.
    static Node* Create(std::string name, Node* parent = nullptr);
    // A fresh copy of the template element that this node was made from.
    Node* Clone(Node* newParent) const;

    // Hides the node and takes it from its parent at once, and frees it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed || (parent && parent->IsDestroyed()); }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const;

    bool IsActive() const { return active; }
    void SetActive(bool value);
    // It and all its ancestors are active.
    bool IsShown() const { return shown; }

    // --- Family

    Node* Parent() const { return parent; }
    // Makes it the last child. It keeps its anchored position, or with `keepPlace` its place in the world.
    void SetParent(Node* newParent, bool keepPlace = false);
    bool IsInside(const Node* ancestor) const {
        return this == ancestor || (parent && parent->IsInside(ancestor));
    }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const;
    // A copy, safe to walk while children come and go.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    // --- Lookup. Find gives null for what is missing; Get throws, naming the child and its template.

    // A direct child, or a path of them joined by "/".
    Node* FindChild(std::string_view path) const;
    // Directly below first, then below each child in turn.
    Node* Find(std::string_view path) const;
    Node* Get(std::string_view path) const { return GetComponent<Node>(path); }
    // A template from the <Templates> of this node, a descendant or an ancestor.
    TemplatePtr FindTemplate(std::string_view templateName) const;
    TemplatePtr GetTemplate(std::string_view templateName) const;

    // Interfaces work too, and Node gives the node.
    template <class T>
    T* FindComponent() const {
        if constexpr (std::is_same_v<T, Node>) {
            return const_cast<Node*>(this);
        } else {
            for (const auto& component : components) {
                T* match = dynamic_cast<T*>(component.get());
                if (match && !component->destroyed) return match;
            }
            return nullptr;
        }
    }
    template <class T>
    T* FindComponent(std::string_view path) const {
        if (const Node* child = FindChild(path)) return child->FindComponent<T>();
        for (const auto& child : children) {
            if (T* match = child->FindComponent<T>(path)) return match;
        }
        return nullptr;
    }
    // On this node or the nearest ancestor that has one.
    template <class T>
    T* FindComponentInParent() const {
        T* match = FindComponent<T>();
        return match || !parent ? match : parent->FindComponentInParent<T>();
    }
    // On this node or the first descendant that has one.
    template <class T>
    T* FindComponentInChildren() const {
        T* match = FindComponent<T>();
        for (size_t i = 0; !match && i < children.size(); ++i)
            match = children[i]->FindComponentInChildren<T>();
        return match;
    }

    template <class T>
    T* GetComponent() const {
        return Expect(FindComponent<T>(), name);
    }
    template <class T>
    T* GetComponent(std::string_view path) const {
        return Expect(FindComponent<T>(path), path);
    }
    template <class T>
    T* GetComponentInParent() const {
        return Expect(FindComponentInParent<T>(), name);
    }
    template <class T>
    T* GetComponentInChildren() const {
        return Expect(FindComponentInChildren<T>(), name);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetOrAddComponent() {
        T* existing = FindComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // Calls what a component of this node, or of the nearest ancestor, exposed under the name.
    void SendMessage(std::string_view message);

    // --- Place

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    // Fills the parent, less the margin.
    void Stretch(Insets margin = {});
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }

    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { position = value; }
    void SetAnchoredX(float x) { position.x = x; }
    void SetAnchoredY(float y) { position.y = y; }
    // From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + position; }
    void SetLocalPosition(Vec2 value) { position = value - AnchorPoint(ParentRect()); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 value);

    Vec2 Size() const { return RectIn(ParentRect()).Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin)); }
    void SetWidth(float width) { SetSizeAlong(0, width); }
    void SetHeight(float height) { SetSizeAlong(1, height); }
    void SetSizeAlong(int axis, float length);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // The lower-left corner from the lower-left anchor, and the upper-right corner from the upper-right one.
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = {value, value}; }
    // Degrees, anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    // A number for code that sorts siblings. Drawing follows sibling order alone.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    Rect LocalRect() const { return RectIn(ParentRect()); }
    Rect WorldRect() const { return ToWorld()(LocalRect()); }
    Transform ToWorld() const;
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld()(point); }

    // --- Look and touch

    // The opacity of the node with everything below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    // A camera draws the nodes of its layers. A new node takes its parent's.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    bool Clips() const { return clips; }
    void SetClips(bool value) { clips = value; }
    // Stops touches although it has no handler.
    bool BlocksTouch() const { return blocksTouch; }
    void SetBlocksTouch(bool value) { blocksTouch = value; }
    // When false, touches pass through the node and everything below it.
    bool TakesInput() const { return takesInput; }
    void SetTakesInput(bool value) { takesInput = value; }
    // Draws it smaller about its middle, as a pressed button, without moving where it is hit.
    void SetSquash(float value) { squash = value; }

    bool IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoresLayout(bool value) { ignoresLayout = value; }
    // Has the layout groups and fitters around the node run again before the frame is drawn.
    void InvalidateLayout();

private:
    friend class Component;
    friend class Layout;
    friend class Painter;
    friend class Scene;
    friend class TemplateBuilder;

    // The sole way that a node's rectangle and transform follow from its parent's.
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parentRect) const {
        return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    }
    Rect RectIn(const Rect& parentRect) const {
        const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
        return {-size * pivot, size - size * pivot};
    }
    Transform TransformIn(const Rect& parentRect) const {
        return Transform::Of(AnchorPoint(parentRect) + position, rotation, scale);
    }

    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshShown();
    void MarkShown(std::vector<Ref<Component>>& affected);
    TemplatePtr FindTemplateBelow(std::string_view templateName) const;
    TemplatePtr FindOwnTemplate(std::string_view templateName) const;
    template <class T>
    T* Expect(T* found, std::string_view path) const {
        if (!found) ThrowMissing(path, TypeName<T>());
        return found;
    }
    [[noreturn]] void ThrowMissing(std::string_view path, std::string_view type) const;

    struct Message {
        std::string name;
        Ref<Component> receiver;
        Action action;
    };

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Message> messages;
    std::shared_ptr<const Element> source;
    Ref<Graphic> graphic;

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 position, sizeDelta, scale{1, 1};
    float rotation = 0, depth = 0, alpha = 1, squash = 1;
    int layer = 0;
    bool active = true, shown = true, destroyed = false;
    bool clips = false, blocksTouch = false, takesInput = true;
    bool ignoresLayout = false, controlsLayout = false, layoutQueued = false;
};

}  // namespace engine
