#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kRadiansPerDegree = 3.14159265f / 180;

// A point, a size or a scale. Y grows upward.
struct Vec2 {
    float x = 0, y = 0;

    float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    float Length() const { return std::hypot(x, y); }

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    Vec2& operator-=(Vec2 v) { return *this = *this - v; }
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    void Include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    bool operator==(const Rect&) const = default;
};

// Distances inward from the edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// Takes points from one space to another: where the two axes and the origin end up.
struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin;

    static Transform Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    Vec2 Turn(Vec2 v) const { return right * v.x + up * v.y; }
    Vec2 operator()(Vec2 point) const { return Turn(point) + origin; }
    // The upright rectangle around the transformed one.
    Rect operator()(const Rect& r) const {
        Rect bounds{(*this)(r.min), (*this)(r.min)};
        for (const Vec2 corner : {r.max, Vec2{r.min.x, r.max.y}, Vec2{r.max.x, r.min.y}}) {
            bounds.Include((*this)(corner));
        }
        return bounds;
    }
    // `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {Turn(inner.right), Turn(inner.up), (*this)(inner.origin)};
    }
    float Determinant() const { return right.x * up.y - right.y * up.x; }
    // A transform that flattens everything has no inverse; it gives one that does the same.
    Transform Inverse() const {
        const float d = Determinant();
        if (d == 0) return {{}, {}, {}};
        Transform inverse{Vec2{up.y, -right.y} / d, Vec2{-up.x, right.x} / d, {}};
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }
};

// Channels from 0 to 1. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, 1};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
