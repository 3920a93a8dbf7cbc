#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/assets/Element.h"
#include "engine/core/Geometry.h"

namespace engine {

// The named styles and colours of the content's styles folder.
class Styles {
public:
    Styles();

    const Element* FindStyle(std::string_view name) const;
    // "#RRGGBB", "#RRGGBBAA" or a colour's name, and then an optional opacity.
    std::optional<Color> ParseColor(std::string_view text) const;
    const std::set<std::string>& Dependencies() const { return dependencies; }

private:
    std::map<std::string, Element, std::less<>> styles;
    std::map<std::string, std::string, std::less<>> colors;
    std::set<std::string> dependencies;
};

// Adds the bundles that the element and its descendants take assets from.
void CollectBundles(const Element& element, std::set<std::string>& bundles);

}  // namespace engine
