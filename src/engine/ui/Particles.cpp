/*
 * Draws a burst or an endless stream of sprites, working each particle out afresh from the seed,
 * its number and the age. Update moves the age on and invalidates the mesh, BuildMesh turns the
 * age into quads, and Paint draws them. Restart picks another seed and begins again at age 0.
 */
#include "engine/ui/Particles.h"

#include "engine/anim/Decorations.h"
#include "engine/assets/Binder.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Styles.h"
#include "engine/core/Clock.h"
#include "engine/core/Registry.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

// A particle is a function of its number and age, so nothing is stored, and the game's own dice are left
// alone.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed) {}

    float Next() {
        uint32_t bits = state += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x21F0AAAD;
        bits = (bits ^ bits >> 15) * 0x735A2D97;
        // Keeps 24 bits, which a float holds exactly, so the result can reach 0 but never 1.
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float Between(Vec2 range) { return Lerp(range.x, range.y, Next()); }

private:
    uint32_t state;
};

}  // namespace

ENGINE_COMPONENT(Particles);

void Particles::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind("sprite", sprite);
    if (bind("count", count) && count > kMostParticles) {
        bind.Refuse("count");
        count = kMostParticles;
    }
    bind("loop", loop);
    // Both ends must be above 0, since BuildMesh divides by the life drawn and by life.y.
    if (bind("life", life) && std::min(life.x, life.y) <= 0) {
        bind.Refuse("life");
        life = {1, 1};
    }
    bind("speed", speed);
    bind("particleSize", size);
    bind("spin", spin);
    bind("direction", direction);
    bind("spread", spread);
    bind("gravity", gravity);
    bind("drag", drag);
    bind("endScale", endScale);

    std::string names;
    bind("colors", names);
    for (const std::string_view name : Words(names)) {
        const std::optional<Color> tint = Registry::Get<Styles>().ParseColor(name);
        if (!tint) bind.Refuse("colors");
        // A refused name still takes a place, so the colors after it keep their particles.
        colors.push_back(tint.value_or(Color{}));
    }
}

void Particles::Restart() {
    // The sibling index gives siblings restarted in the same frame different seeds.
    seed = static_cast<uint32_t>(Clock::Frame()) * 7919 + GetNode()->SiblingIndex() * 613;
    age = 0;
    InvalidateMesh();
}

void Particles::Update() {
    if (!loop && age > life.y) return;
    const float seconds = loop ? Decorations::DeltaTime() : Clock::DeltaTime();
    if (seconds == 0) return;
    age += seconds;
    InvalidateMesh();
}

void Particles::BuildMesh(Mesh& mesh, const Rect& rect) {
    for (int i = 0; i < count && sprite; ++i) {
        // In a stream each particle is born again once a longest life, the births evenly spread.
        const float lived = loop ? age + life.y * static_cast<float>(i) / static_cast<float>(count) : age;
        // With life.y 2, 4 particles and age 3, particle 1 has lived 3.5: birth 1, t 1.5. At age 0
        // the later particles are already under way, so a stream does not start empty.
        const uint32_t birth = loop ? static_cast<uint32_t>(lived / life.y) : 0;
        const float t = lived - static_cast<float>(birth) * life.y;
        // The seed stays the same for one life, which keeps the flight smooth, and changes at the
        // next birth. The order of the draws below matters: one more in between would change all
        // that follow.
        Dice dice(seed + static_cast<uint32_t>(i) * 104729 + birth * 15485863);
        const float progress = t / dice.Between(life);
        // A stream's particle whose life is shorter than life.y stays unseen until its next birth.
        if (!(progress < 1)) continue;

        const Vec2 from = rect.min + rect.Size() * Vec2{dice.Next(), dice.Next()};
        // The spread is centred on the direction: 90 with a spread of 40 gives 70 to 110 degrees.
        const float heading = (direction + spread * (dice.Next() - 0.5f)) * kRadiansPerDegree;
        // With drag the distance levels off at speed / drag, so speed 100 and drag 2 never pass
        // 50. Zero drag needs its own case, as it would divide by zero.
        const float flown = dice.Between(speed) * (drag > 0 ? (1 - std::exp(-drag * t)) / drag : t);
        const Vec2 place =
            from + Vec2{std::cos(heading), std::sin(heading)} * flown - Vec2{0, gravity * t * t / 2};
        const float width = dice.Between(size) * Lerp(1.0f, endScale, progress);
        // The height follows the sprite's shape: a 64 by 32 sprite drawn 16 wide is 8 high.
        const Transform toLocal =
            Transform::Of(place, dice.Between(spin) * t, sprite->size * (width / sprite->size.x));

        const Color tint = colors.empty() ? GetColor() : colors[i % colors.size()];
        // Full until two thirds of the life, then down to 0; at five sixths it is half. A stream
        // also fades in over the first sixth.
        const float fade = std::min({1.0f, (1 - progress) * 3, loop ? progress * 6 : 1});
        Quad quad =
            Mesh::MakeQuad({{-0.5f, -0.5f}, {0.5f, 0.5f}}, kWholeTexture, tint.WithAlpha(tint.a * fade));
        for (Vertex& vertex : quad) vertex.position = toLocal(vertex.position);
        mesh.AddQuad(quad);
    }
}

void Particles::Paint(Painter& painter, const Rect& rect) {
    if (sprite) painter.Draw(MeshFor(rect), sprite->texture, {});
}

}  // namespace engine
