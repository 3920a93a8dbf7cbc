#pragma once

#include <deque>

#include "engine/assets/Binder.h"

namespace engine {

// Makes the nodes and components of an expanded template element.
class TemplateBuilder {
public:
    static Node* Build(const std::shared_ptr<const Element>& element, Node* parent);

private:
    Node* MakeNode(const std::shared_ptr<const Element>& element, Node* parent);
    static void ReadPlace(Node& node, Binder& bind);
    static void AttachComponents(Node& node, Binder& bind);

    struct Made {
        Node* node;
        Binder binder;
    };
    // Children before their parents.
    std::deque<Made> made;
};

}  // namespace engine
