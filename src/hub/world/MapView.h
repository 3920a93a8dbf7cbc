#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

// Where the map may lie under the screen. A position is that of the map's top left corner, from the screen's.
struct MapView {
    engine::Vec2 mapSize;
    engine::Vec2 screenSize;

    float minX() const { return screenSize.x - mapSize.x; }
    float maxX() const { return 0; }
    float minY() const { return 0; }
    float maxY() const { return mapSize.y - screenSize.y; }

    // The nearest position that leaves no gap at an edge.
    engine::Vec2 ModifyPosition(float x, float y) const;
    // The position that brings a point of the map just right of the screen's middle.
    engine::Vec2 FocusOn(engine::Vec2 point) const;
};

// The point of the map, y upward, that a site such as "420-760" names. None when it is not two numbers.
std::optional<engine::Vec2> ParseSite(std::string_view site);
