/*
 * Expands a template's XML into a plain tree of nodes, the form from which copies are built.
 * Expand starts from an empty Node and Overlay writes onto it the used template, the styles and
 * the element's own attributes, each overriding the one before, and then merges the children
 * through AddChild, which calls back into both. Expansion happens on the first call of Expanded
 * and is kept, so Pictures and Instantiate share one result. Resolving names can open further
 * bundles.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Styles.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Deep enough for any real template, and the end of one that uses itself.
constexpr int kMaxDepth = 48;

Element Expand(Element element, int depth);

Element* FindChild(Element& parent, const std::string& name) {
    // Get gives an empty text for a child without a name, so without this line an empty name would
    // match the first unnamed child.
    if (name.empty()) return nullptr;
    const auto child =
        std::ranges::find_if(parent.children, [&](const Element& e) { return e.Get("name") == name; });
    return child == parent.children.end() ? nullptr : &*child;
}

// The element that has a child of that name, nearest first.
Element* FindParentOf(Element& root, const std::string& name, bool inTemplates = false) {
    // The children of Templates are not part of the visible tree, so a search for a label skips
    // them, while a Set may change them.
    if (root.tag == "Templates" && !inTemplates) return nullptr;
    if (FindChild(root, name)) return &root;
    // Each child's whole subtree is searched before the next child, so a deep match in the first
    // child wins over a shallow one in the second.
    for (Element& child : root.children) {
        if (Element* parent = FindParentOf(child, name, inTemplates)) return parent;
    }
    return nullptr;
}

void Overlay(Element& base, Element over, int depth);

// The first `inherited` children of `base` came from a template or a style, and only those are merged with.
void AddChild(Element& base, Element child, size_t& inherited, int depth) {
    const std::string name = child.Get("name");
    // A Set reaches to any depth, while other children are merged only with direct children of the
    // base.
    Element* parent = child.tag == "Set" ? FindParentOf(base, name, true) : &base;
    Element* existing = parent ? FindChild(*parent, name) : nullptr;
    if (child.tag == "Set" && !existing) {
        Log::Error("In the template {} there is no \"{}\" to set", child.source, name);
    } else if (!existing || (child.tag != "Set" && existing >= base.children.data() + inherited)) {
        // Siblings that share a name stay separate. With two inherited children and two new ones
        // called Row, the first Row lands at index 2; the second finds it there, not below 2, and
        // is added too.
        base.children.push_back(Expand(std::move(child), depth + 1));
    } else if (child.Take("remove") == "true") {
        const size_t index = existing - parent->children.data();
        // The later children move down by one. With three inherited, removing index 1 leaves two;
        // an unchanged count would take the first new child for an inherited one.
        if (parent == &base && index < inherited) --inherited;
        parent->children.erase(parent->children.begin() + index);
    } else if (child.tag == "Clip") {
        *existing = std::move(child);
    } else {
        Overlay(*existing, std::move(child), depth + 1);
    }
}

void SetLabel(Element& element, std::string text, int depth) {
    if (!FindParentOf(element, "Label")) {
        Element label{"Text", {{"name", "Label"}, {"stretch", "both"}}, {}, element.source};
        // Asked first, because Overlay logs an error for an unknown style and this one is
        // optional.
        if (Registry::Get<Styles>().FindStyle("label")) label.Set("style", "label");
        element.children.insert(element.children.begin(), Expand(std::move(label), depth + 1));
    }
    // Searched anew, since the insertion may have moved the children.
    FindChild(*FindParentOf(element, "Label"), "Label")->Set("text", std::move(text));
}

// Writes `over` onto the expanded `base`: first the template it uses, then its styles, then its own.
void Overlay(Element& base, Element over, int depth) {
    // Each use, style and child adds one to the depth, so a template that uses itself ends here;
    // Expanded catches the exception.
    if (depth > kMaxDepth) Fail("The template {} is nested too deeply, or uses itself", over.source);

    if (const std::string used = over.Take("use"); !used.empty()) {
        const TemplatePtr other = Bundles::Find<Template>(used);
        if (!other) Fail("The template {} uses {}, which does not exist", over.source, used);
        // The root is passed unexpanded, so its own use and styles are worked out by this call,
        // before anything written here goes on top.
        Overlay(base, other->Root(), depth + 1);
    }
    const std::string styles = over.Take("style");
    for (const std::string_view name : Words(styles)) {
        if (const Element* style = Registry::Get<Styles>().FindStyle(name)) {
            // Words go from left to right, so in "plain big" the attributes of big win.
            Overlay(base, *style, depth + 1);
        } else {
            Log::Error("The template {} has an unknown style \"{}\"", over.source, name);
        }
    }

    // Components add up; the tag "Node" and the pseudo-tags bring none.
    std::string with = base.Take("with") + " " + over.Take("with");
    // A base with Image under an element Button with Glow gives "Image Glow Button".
    if (over.tag != "Node" && over.tag != "Set" && over.tag != "Style") with += " " + over.tag;
    if (!Trim(with).empty()) base.Set("with", std::string(Trim(with)));

    // Tells an absent label from an empty one: label="" still sets the text to nothing.
    std::optional<std::string> label;
    if (over.Find("label")) label = over.Take("label");
    for (auto& [name, value] : over.attributes) base.Set(name, std::move(value));

    // The label may be written among the children, or be made here for one of them to change.
    if (const Element* own = FindChild(over, "Label"); label && own && own->tag == "Set")
        SetLabel(base, *label, depth);
    // Counted after the template, the styles and perhaps the label are in, and before the
    // element's own children follow.
    size_t inherited = base.children.size();
    for (Element& child : over.children) AddChild(base, std::move(child), inherited, depth);
    // Comes after the children, so a Label written among them is filled instead of a second one
    // being made, and the attribute wins over a text they set.
    if (label) SetLabel(base, std::move(*label), depth);
}

// Gives a "Node" whose attribute "with" lists all its components.
Element Expand(Element element, int depth) {
    if (element.tag == "Clip") return element;
    // The tag must survive, since FindParentOf knows these subtrees by it.
    if (element.tag == "Templates") {
        for (Element& item : element.children) item = Expand(std::move(item), depth + 1);
        return element;
    }
    Element expanded{.tag = "Node", .source = element.source};
    Overlay(expanded, std::move(element), depth);
    return expanded;
}

void CollectPictures(const Element& element, std::vector<TexturePtr>& pictures) {
    for (const auto& [name, value] : element.attributes) {
        // A use names a template and not a picture.
        if (name == "use" || !Element::NamesAsset(name)) continue;
        if (const SpritePtr sprite = Bundles::Find<Sprite>(element.Qualify(value)))
            pictures.push_back(sprite->texture);
    }
    for (const Element& child : element.children) CollectPictures(child, pictures);
}

}  // namespace

TemplatePtr Template::Parse(std::string_view xml, const std::string& source) {
    return std::make_shared<Template>(source.substr(source.find('/') + 1),
                                      std::make_shared<const Element>(Element::Parse(xml, source)), false);
}

// The root is declared before expanded, so it is already set when expanded copies it.
Template::Template(std::string name, std::shared_ptr<const Element> element, bool isExpanded)
    : Asset(std::move(name)), root(std::move(element)), expanded(isExpanded ? root : nullptr) {}

const std::shared_ptr<const Element>& Template::Expanded() const {
    if (expanded) return expanded;
    try {
        Element element = Expand(*root, 0);
        // The unexpanded root is asked, so a name that came only from a used template or a style
        // gives way to this template's own.
        if (!root->Find("name")) element.Set("name", Name());
        expanded = std::make_shared<const Element>(std::move(element));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // The bare node is kept like a good result, so the error is logged once and Instantiate
        // still has something to build.
        expanded = std::make_shared<const Element>(Element{"Node", {{"name", Name()}}, {}, root->source});
    }
    return expanded;
}

std::vector<TexturePtr> Template::Pictures() const {
    std::vector<TexturePtr> pictures;
    CollectPictures(*Expanded(), pictures);
    return pictures;
}

Node* Template::Instantiate(Node* parent) const { return TemplateBuilder::Build(Expanded(), parent); }

}  // namespace engine
