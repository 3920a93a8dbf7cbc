#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Each area costs a walk through the whole list, so nearby ones are drawn as one.
constexpr size_t kMostAreas = 8;
// Beyond so many changed quads, one rectangle around them all is as good.
constexpr size_t kMostPieces = 64;
constexpr float kMostOfTheDisplay = 0.5f;
constexpr size_t kLookAhead = 4;

float Area(const Rect& r) { return r.IsEmpty() ? 0 : r.Size().x * r.Size().y; }

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Around(std::span<const Vertex> vertices) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect around{{kFar, kFar}, {-kFar, -kFar}};
    for (const Vertex& vertex : vertices) around.Include(vertex.position);
    return around;
}

// Merges any two that overlap, as what lies in both would be drawn twice, and then the two whose union adds
// the least, for as long as that adds nothing or there are too many.
void Merge(std::vector<Rect>& areas) {
    while (areas.size() > 1) {
        size_t first = 0, second = 1;
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < areas.size() && least > -1; ++i) {
            for (size_t j = i + 1; j < areas.size() && least > -1; ++j) {
                const bool overlap = !areas[i].Intersection(areas[j]).IsEmpty();
                const float added =
                    overlap ? -1 : Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (added < least) std::tie(least, first, second) = std::tuple(added, i, j);
            }
        }
        if (least > 0 && areas.size() <= kMostAreas) return;
        areas[first] = Union(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

// Each batch's vertices.
std::vector<std::span<const Vertex>> Spans(const Pass& pass) {
    std::vector<std::span<const Vertex>> spans;
    std::span<const Vertex> rest(pass.vertices);
    for (const Batch& batch : pass.batches) {
        spans.push_back(rest.first(batch.vertexCount));
        rest = rest.subspan(batch.vertexCount);
    }
    return spans;
}

// How far after the first a batch is that matches, up to a few; 0 when none is.
size_t Ahead(size_t first, size_t count, const std::function<bool(size_t)>& matches) {
    for (size_t ahead = 1; ahead <= kLookAhead && first + ahead < count; ++ahead) {
        if (matches(first + ahead)) return ahead;
    }
    return 0;
}

// A pixel that a quad only touches changes too.
Rect WholePixelsAround(const Rect& r, const Rect& within) {
    return Rect{{std::floor(r.min.x) - 1, std::floor(r.min.y) - 1},
                {std::ceil(r.max.x) + 1, std::ceil(r.max.y) + 1}}
        .Intersection(within);
}

// The part of an upright quad that shows a part of its texture, given from (0, 0) to (1, 1); all of it when
// the quad is turned.
Rect Showing(std::span<const Vertex> quad, const Rect& uv) {
    const Rect whole = Around(quad);
    const Vertex& corner = quad.front();
    const auto across = std::ranges::find_if(quad, [&](const Vertex& v) { return v.uv.x != corner.uv.x; });
    const auto down = std::ranges::find_if(quad, [&](const Vertex& v) { return v.uv.y != corner.uv.y; });
    if (across == quad.end() || down == quad.end()) return whole;
    const Vec2 perUv{(across->position.x - corner.position.x) / (across->uv.x - corner.uv.x),
                     (down->position.y - corner.position.y) / (down->uv.y - corner.uv.y)};
    const auto at = [&](Vec2 point) { return corner.position + (point - corner.uv) * perUv; };
    constexpr float kUpright = 0.01f;
    for (const Vertex& v : quad) {
        if (std::abs(at(v.uv).x - v.position.x) > kUpright ||
            std::abs(at(v.uv).y - v.position.y) > kUpright) {
            return whole;
        }
    }
    const Vec2 first = at(uv.min), second = at(uv.max);
    return Rect{{std::min(first.x, second.x), std::min(first.y, second.y)},
                {std::max(first.x, second.x), std::max(first.y, second.y)}}
        .Intersection(whole);
}

}  // namespace

std::vector<Rect> ChangedOnTargets(const DrawList& before, const DrawList& after) {
    std::vector<Rect> changed;
    const auto partOf = [&](const TexturePtr& texture) {
        for (size_t i = 0; i < changed.size(); ++i) {
            if (texture && after[i].target == texture) return changed[i];
        }
        return Rect{};
    };
    const auto showsChanged = [&](const Pass& pass) {
        return std::ranges::any_of(pass.batches,
                                   [&](const Batch& batch) { return !partOf(batch.texture).IsEmpty(); });
    };
    for (size_t i = 0; i < after.size() && i < before.size() && after[i].target; ++i) {
        const Pass &was = before[i], &is = after[i];
        const Rect whole{{0, 0}, is.target->Size()};
        const Rect moved = Union(Around(was.vertices), Around(is.vertices));
        const Rect part = showsChanged(was) || showsChanged(is) ? whole : was == is ? Rect{} : moved;
        changed.push_back(part.IsEmpty() ? part : WholePixelsAround(part, whole));
    }
    return changed;
}

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after, Vec2 size) {
    if (before.size() != after.size() || after.empty() || after.back().target || before.back().target) {
        return std::nullopt;
    }
    for (size_t i = 0; i + 1 < after.size(); ++i) {
        if (before[i].target != after[i].target) return std::nullopt;
    }
    // What changed of each render texture, from (0, 0) to (1, 1).
    const std::vector<Rect> onTargets = ChangedOnTargets(before, after);
    const auto changedPart = [&](const TexturePtr& texture) {
        for (size_t i = 0; i < onTargets.size(); ++i) {
            const Vec2 pixels = after[i].target->Size();
            const auto share = [&](Vec2 point) { return Vec2{point.x / pixels.x, point.y / pixels.y}; };
            if (texture && after[i].target == texture)
                return Rect{share(onTargets[i].min), share(onTargets[i].max)};
        }
        return Rect{};
    };

    const Pass &old = before.back(), &now = after.back();
    const std::vector<std::span<const Vertex>> wasShown = Spans(old), isShown = Spans(now);
    const auto same = [&](size_t was, size_t is) {
        return old.batches[was] == now.batches[is] && std::ranges::equal(wasShown[was], isShown[is]);
    };
    std::vector<Rect> pieces;
    const auto add = [&](std::span<const Vertex> vertices, const Rect& clip) {
        const Rect piece = Around(vertices).Intersection(clip);
        if (!piece.IsEmpty()) pieces.push_back(piece);
    };
    const auto gone = [&](size_t was) { add(wasShown[was], old.batches[was].clip); };
    const auto came = [&](size_t is) { add(isShown[is], now.batches[is].clip); };
    // Where the display shows what changed of a render texture, before and now.
    for (const auto& [pass, shown] : {std::pair(&old, &wasShown), std::pair(&now, &isShown)}) {
        for (size_t b = 0; b < pass->batches.size(); ++b) {
            const Rect part = changedPart(pass->batches[b].texture);
            if (part.IsEmpty()) continue;
            for (size_t q = 0; q + 4 <= (*shown)[b].size(); q += 4) {
                const Rect piece =
                    Showing((*shown)[b].subspan(q, 4), part).Intersection(pass->batches[b].clip);
                if (!piece.IsEmpty()) pieces.push_back(piece);
            }
        }
    }
    const size_t wasCount = old.batches.size(), isCount = now.batches.size();
    for (size_t was = 0, is = 0; was < wasCount || is < isCount;) {
        if (is == isCount) {
            gone(was++);
            continue;
        }
        if (was == wasCount) {
            came(is++);
            continue;
        }
        if (same(was, is)) {
            ++was, ++is;
            continue;
        }
        // A batch that came or went, as when a picture fades out, puts those after it out of step; so the
        // batch of the other list is looked for a little further on.
        const size_t dropped = Ahead(was, wasCount, [&](size_t at) { return same(at, is); });
        const size_t added = Ahead(is, isCount, [&](size_t at) { return same(was, at); });
        if (dropped > 0 && (added == 0 || dropped <= added)) {
            for (const size_t end = was + dropped; was < end; ++was) gone(was);
        } else if (added > 0) {
            for (const size_t end = is + added; is < end; ++is) came(is);
        } else if (old.batches[was] != now.batches[is]) {
            gone(was++);
            came(is++);
        } else {
            // The same quads, some of which have moved or changed.
            for (size_t q = 0; q + 4 <= now.batches[is].vertexCount; q += 4) {
                if (std::ranges::equal(wasShown[was].subspan(q, 4), isShown[is].subspan(q, 4))) continue;
                add(wasShown[was].subspan(q, 4), old.batches[was].clip);
                add(isShown[is].subspan(q, 4), now.batches[is].clip);
            }
            ++was, ++is;
        }
    }

    const Rect display{{0, 0}, size};
    for (Rect& piece : pieces) piece = WholePixelsAround(piece, display);
    std::erase_if(pieces, [](const Rect& piece) { return piece.IsEmpty(); });
    if (pieces.size() > kMostPieces) {
        for (size_t i = 1; i < pieces.size(); ++i) pieces[0] = Union(pieces[0], pieces[i]);
        pieces.resize(1);
    }
    Merge(pieces);
    float covered = 0;
    for (const Rect& area : pieces) covered += Area(area);
    if (covered > kMostOfTheDisplay * Area(display)) return std::nullopt;
    return pieces;
}

}  // namespace engine
