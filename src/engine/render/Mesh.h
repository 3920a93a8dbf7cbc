#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    Color32() = default;
    // Channels are clamped, and halves round to even.
    Color32(const Color& c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    bool operator==(const Color32&) const = default;

private:
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255)); }
};

struct Vertex {
    Vec2 position;
    Color32 color;
    // From (0, 0) at the texture's top left to (1, 1).
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

// Corners in the order top left, top right, bottom right, bottom left.
using Quad = std::array<Vertex, 4>;

// What a graphic draws, in its node's local space: quads of four vertices each.
struct Mesh {
    static constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 2, 3, 0};

    std::vector<Vertex> vertices;

    static Quad MakeQuad(const Rect& r, const Rect& uv, Color32 color) {
        return {{{{r.min.x, r.max.y}, color, uv.min},
                 {r.max, color, {uv.max.x, uv.min.y}},
                 {{r.max.x, r.min.y}, color, uv.max},
                 {r.min, color, {uv.min.x, uv.max.y}}}};
    }
    void AddQuad(const Quad& quad) { vertices.insert(vertices.end(), quad.begin(), quad.end()); }
    void AddQuad(const Rect& r, const Rect& uv, Color32 color) { AddQuad(MakeQuad(r, uv, color)); }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

    // Two triangles, six vertices, for each quad.
    std::vector<Vertex> GetVertexStream() const {
        std::vector<Vertex> stream;
        for (size_t first = 0; first < vertices.size(); first += 4) {
            for (const int corner : kQuadTriangles) stream.push_back(vertices[first + corner]);
        }
        return stream;
    }
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

}  // namespace engine
