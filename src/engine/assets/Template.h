#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Node;
struct Element;

// A tree of nodes described in XML, from which copies are made. docs/screens.md gives the format.
class Template : public Asset {
public:
    // `source` is "bundle/name". Throws when the text is not XML.
    static TemplatePtr Parse(std::string_view xml, const std::string& source);

    Template(std::string name, std::shared_ptr<const Element> element, bool isExpanded);

    // The new node is the parent's last child. What is wrong in the template is logged and left out.
    Node* Instantiate(Node* parent) const;

    const Element& Root() const { return *root; }
    // What its sprites show, so that the pictures can be made ready before its first copy is.
    std::vector<TexturePtr> Pictures() const;
    // The root, with everything it takes from styles and other templates written in.
    const std::shared_ptr<const Element>& Expanded() const;

private:
    std::shared_ptr<const Element> root;
    mutable std::shared_ptr<const Element> expanded;
};

}  // namespace engine
