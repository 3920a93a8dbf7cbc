/*
 * Parses template XML into a tree of Elements that own their strings, so that the pugixml document
 * can go once Parse returns. While reading, names of sprites and templates are completed with the
 * bundle of the source, and later code can resolve them wherever an element is copied to. The
 * small accessors keep each attribute name unique within an element.
 */
#include "engine/assets/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The root has depth 0, so an element at depth 64 is still read and one at 65 fails.
constexpr int kMaxDepth = 64;

Element Read(pugi::xml_node xml, const std::string& source, int depth) {
    if (depth > kMaxDepth) Fail("The template {} is nested too deeply", source);
    Element element{.tag = xml.name(), .source = source};
    for (const pugi::xml_attribute attribute : xml.attributes()) {
        const std::string_view value = attribute.value();
        element.Set(attribute.name(),
                    Element::NamesAsset(attribute.name()) ? element.Qualify(value) : std::string(value));
    }
    for (const pugi::xml_node child : xml.children()) {
        // Text and comments between the elements are dropped.
        if (child.type() == pugi::node_element) element.children.push_back(Read(child, source, depth + 1));
    }
    return element;
}

}  // namespace

Element Element::Parse(std::string_view xml, const std::string& source) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
        Fail("The template {} is broken at line {}: {}", source, line, result.description());
    }
    return Read(document.document_element(), source, 0);
}

// The pointer holds only until the attributes next change.
const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string Element::Get(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    return value ? *value : "";
}

// A repeated attribute replaces the earlier one and moves to the end. The name must not be a view
// into this element's own attributes, as Take erases before the name is copied.
void Element::Set(std::string_view attribute, std::string value) {
    Take(attribute);
    attributes.push_back({std::string(attribute), std::move(value)});
}

std::string Element::Take(std::string_view attribute) {
    std::string value = Get(attribute);
    std::erase_if(attributes, [&](const Attribute& a) { return a.name == attribute; });
    return value;
}

std::string Element::Qualify(std::string_view asset) const {
    if (asset.empty() || asset.find('/') != asset.npos) return std::string(asset);
    // For the source common/styles/main, the asset icon becomes common/icon.
    return source.substr(0, source.find('/') + 1).append(asset);
}

bool Element::NamesAsset(std::string_view attribute) {
    return attribute == "use" || attribute == "sprite" || attribute.ends_with("Sprite");
}

}  // namespace engine
