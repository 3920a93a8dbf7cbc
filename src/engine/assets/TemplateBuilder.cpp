/*
 * Turns an expanded template element into a subtree of nodes and components. Build makes the nodes
 * recursively, and each one's Binder is kept in `made` once the node's own attributes have been
 * read. A later pass hands the same Binder to the node's components, so that they read from the
 * same element. Components are then created and refreshed in the order in which they were bound,
 * so a child's come before its parent's.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Element.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

enum class Stretch { None, X, Y, Both };

}  // namespace

// The whole tree stands, and is bound, before any component is created; and all are created before any is
// enabled.
Node* TemplateBuilder::Build(const std::shared_ptr<const Element>& element, Node* parent) {
    TemplateBuilder builder;
    Node* root = builder.MakeNode(element, parent);

    std::vector<Component*> components;
    for (auto& [node, binder] : builder.made) {
        for (const auto& component : node->components) {
            Log::Guard([&] { component->Bind(binder); });
            components.push_back(component.get());
        }
        // Asked only after the node and all its components have read what they want; earlier, an
        // attribute meant for a component would still look unread.
        binder.ComplainOfUnread();
    }
    for (Component* component : components) component->Create();
    for (Component* component : components) component->Refresh();
    return root;
}

Node* TemplateBuilder::MakeNode(const std::shared_ptr<const Element>& element, Node* parent) {
    Node* node = Node::Create("", parent);
    node->source = element;

    Binder bind(*node, *element);
    bind("name", node->name);
    bind("active", node->active);
    node->shown = node->shown && node->active;
    bind("alpha", node->alpha);
    bind("layer", node->layer);
    bind("touch", node->blocksTouch);
    bind("clip", node->clips);
    bind("ignoreLayout", node->ignoresLayout);
    ReadPlace(*node, bind);
    AttachComponents(*node, bind);

    for (const Element& child : element->children) {
        // The pointer to the child shares ownership of the whole element tree, so a node's
        // `source` keeps the tree alive. Other tags, such as Clip, make no node.
        if (child.tag == "Node") MakeNode({element, &child}, node);
    }
    made.push_back({node, std::move(bind)});
    return node;
}

void TemplateBuilder::ReadPlace(Node& node, Binder& bind) {
    // `dock` sets anchor and pivot together. Both are read again by name below, so either can be
    // overridden alone.
    if (bind("dock", node.anchorMin)) node.pivot = node.anchorMin;
    bind("anchor", node.anchorMin);
    node.anchorMax = node.anchorMin;
    bind("pivot", node.pivot);
    bind("pos", node.position);
    bind("size", node.sizeDelta);
    bind("scale", node.scale);
    bind("rotation", node.rotation);

    Stretch stretch = Stretch::None;
    Insets margin;
    bind("stretch", stretch,
         {{"none", Stretch::None}, {"x", Stretch::X}, {"y", Stretch::Y}, {"both", Stretch::Both}});
    bind("margin", margin);
    for (const int axis : {0, 1}) {
        if (stretch != Stretch::Both && stretch != (axis == 0 ? Stretch::X : Stretch::Y)) continue;
        node.anchorMin[axis] = 0;
        node.anchorMax[axis] = 1;
        // With margins of 10 on the left and 30 on the right and a pivot of 0.5, sizeDelta.x
        // becomes -40 and position.x moves by 10 - 20 = -10. A `size` on a stretched axis is
        // overwritten, while `pos` stays as an extra offset.
        node.sizeDelta[axis] = -margin.Total()[axis];
        node.position[axis] +=
            (axis == 0 ? margin.left : margin.bottom) + node.sizeDelta[axis] * node.pivot[axis];
    }
}

void TemplateBuilder::AttachComponents(Node& node, Binder& bind) {
    std::string with;
    bind("with", with);
    const std::vector<std::string_view> tags = Words(with);
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        // Skips a repeated word: in "A B A" the search for the last A finds the first one instead
        // of itself.
        if (std::find(tags.begin(), tag, *tag) != tag) continue;
        if (std::unique_ptr<Component> component = MakeComponent(*tag)) {
            node.Attach(std::move(component));
        } else {
            bind.Complain(fmt::format("there is no component \"{}\"", *tag));
        }
    }

    const Element& element = bind.Source();
    const bool painted = element.Find("sprite") || element.Find("color") || element.Find("offSprite");
    if (painted && !node.graphic) {
        node.Attach(std::make_unique<Image>());
        // First, so that the others find it bound.
        std::ranges::rotate(node.components, node.components.end() - 1);
    }
    if (element.Find("fit") && !node.FindComponent<Fitter>()) node.Attach(std::make_unique<Fitter>());
    const bool animated =
        std::ranges::find(element.children, "Clip", &Element::tag) != element.children.end();
    if (animated && !node.FindComponent<Animator>()) node.Attach(std::make_unique<Animator>());
}

}  // namespace engine
