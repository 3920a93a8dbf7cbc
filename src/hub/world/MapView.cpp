/*
 * Limits map positions to the screen's edges, centres the map on a point and parses the sites of
 * places.
 */
#include "hub/world/MapView.h"

#include "engine/core/Strings.h"

using engine::Vec2;

namespace {
constexpr float kFocusOffset = 50;
}

// Not std::clamp: the bounds cross when the map is smaller than the screen.
Vec2 MapView::ModifyPosition(float x, float y) const {
    return {x > maxX() ? maxX() : std::max(x, minX()), y > maxY() ? maxY() : std::max(y, minY())};
}

Vec2 MapView::FocusOn(Vec2 point) const {
    // On a 1000 by 600 screen the point (420, -760) asks for (130, 460); ModifyPosition then cuts
    // x to 0.
    return ModifyPosition(screenSize.x * 0.5f - point.x + kFocusOffset, -point.y - screenSize.y * 0.5f);
}

std::optional<Vec2> ParseSite(std::string_view site) {
    const auto numbers = engine::Split(site, '-');
    if (numbers.size() != 2) return std::nullopt;
    const auto x = engine::ParseFloat(numbers[0]), y = engine::ParseFloat(numbers[1]);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, -*y};
}
