#include "engine/anim/Clip.h"

#include "engine/anim/Decorations.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Element.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

struct Track::Property {
    std::string_view name;
    float (*get)(const Node&);
    void (*set)(Node&, float);
    // Its keys are added to wherever the node stands, so that code may move the node meanwhile.
    bool relative = false;
};

namespace {

float GetX(const Node& n) { return n.AnchoredPosition().x; }
float GetY(const Node& n) { return n.AnchoredPosition().y; }
void SetX(Node& n, float v) { n.SetAnchoredX(v); }
void SetY(Node& n, float v) { n.SetAnchoredY(v); }

constexpr Track::Property kProperties[] = {
    {"x", GetX, SetX},
    {"y", GetY, SetY},
    {"dx", GetX, SetX, true},
    {"dy", GetY, SetY, true},
    {"width", [](const Node& n) { return n.Width(); }, [](Node& n, float v) { n.SetWidth(v); }},
    {"height", [](const Node& n) { return n.Height(); }, [](Node& n, float v) { n.SetHeight(v); }},
    {"scale", [](const Node& n) { return n.Scale().x; }, [](Node& n, float v) { n.SetScale(v); }},
    {"scaleX", [](const Node& n) { return n.Scale().x; },
     [](Node& n, float v) {
         n.SetScale({v, n.Scale().y});
     }},
    {"scaleY", [](const Node& n) { return n.Scale().y; },
     [](Node& n, float v) {
         n.SetScale({n.Scale().x, v});
     }},
    {"rotation", [](const Node& n) { return n.Rotation(); }, [](Node& n, float v) { n.SetRotation(v); }},
    {"alpha", [](const Node& n) { return n.Alpha(); }, [](Node& n, float v) { n.SetAlpha(v); }},
    {"active", [](const Node& n) { return n.IsActive() ? 1.0f : 0.0f; },
     [](Node& n, float v) { n.SetActive(v != 0); }},
};

float Number(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    const std::optional<float> number = ParseFloat(text);
    if (!number) Fail("\"{}\" is no number", text);
    return *number;
}

void RefuseOtherAttributes(const Element& element, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : element.attributes) {
        if (std::ranges::find(known, name) == known.end()) Fail("nothing reads the attribute \"{}\"", name);
    }
}

}  // namespace

Track::Track(const Element& element, Node& root) {
    RefuseOtherAttributes(element, {"target", "property", "keys", "ease"});
    const std::string path = element.Get("target"), name = element.Get("property"),
                      keyList = element.Get("keys");
    target = path.empty() || path == "." ? &root : root.Get(path);
    holdsAnimator = root.IsInside(target);

    const bool showsSprites = name == "sprite" && target->FindComponent<Image>();
    if (!showsSprites) property = std::ranges::find(kProperties, name, &Property::name);
    if (property == std::end(kProperties)) Fail("\"{}\" is no property of \"{}\"", name, target->Name());
    if (const std::string* curve = element.Find("ease")) {
        if (!ParseEase(*curve)) Fail("\"{}\" is no ease", *curve);
        ease = *ParseEase(*curve);
    }
    if (showsSprites || name == "active") ease = Ease::Step;

    for (const std::string_view key : Words(keyList)) {
        const size_t colon = key.find(':');
        if (colon == key.npos) Fail("the key \"{}\" is not seconds:value", key);
        const std::string_view value = key.substr(colon + 1);
        keys.push_back({Number(key.substr(0, colon)),
                        showsSprites ? static_cast<float>(sprites.size()) : Number(value)});
        if (showsSprites && !sprites.emplace_back(Bundles::Find<Sprite>(element.Qualify(value)))) {
            Fail("there is no sprite {}", value);
        }
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        Fail("a track needs keys in order of time");
}

void Track::Begin() {
    if (!target) return;
    if (property) {
        rest = property->relative ? 0 : property->get(*target);
    } else {
        restSprite = target->GetComponent<Image>()->GetSprite();
    }
    written.reset();
}

float Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

void Track::Apply(float time) { Write(ValueAt(time)); }

void Track::Write(float value) {
    if (!target || written == value) return;
    const float before = std::exchange(written, value).value_or(0);
    if (property) {
        property->set(*target, property->relative ? property->get(*target) - before + value : value);
    } else {
        target->GetComponent<Image>()->SetSprite(sprites[static_cast<size_t>(value)]);
    }
}

void Track::AddKeyMoments(std::vector<float>& moments, float length) const {
    std::vector<Vec2> points;
    for (const Key& key : keys) {
        float value = key.value;
        // A picture is told by what it shows rather than by its place among the keys.
        if (!sprites.empty()) {
            const auto shown = sprites.begin() + static_cast<ptrdiff_t>(key.value);
            value = static_cast<float>(std::find(sprites.begin(), shown, *shown) - sprites.begin());
        }
        points.push_back({key.time, value});
    }
    // A stepped track holds its last value until the turn is over and the first comes back.
    const bool stepped = ease == Ease::Step;
    if (stepped) points.push_back({length, points.front().y});
    Decorations::AddKeyMoments(moments, points, length, stepped);
}

void Track::Restore(bool hiding) {
    if (hiding && holdsAnimator && property && property->name == "active" && written == 0.0f) return;
    if (property) {
        Write(rest);
    } else if (target) {
        target->GetComponent<Image>()->SetSprite(std::move(restSprite));
    }
}

Clip::Clip(const Element& element, Node& root)
    : name(element.Get("name")),
      loop(element.Get("loop") == "true"),
      playsWhenShown(element.Get("auto") == "true"),
      then(element.Get("then")) {
    RefuseOtherAttributes(element, {"name", "loop", "auto", "then", "length"});
    for (const Element& child : element.children) {
        if (child.tag == "Event") {
            length = std::max(length,
                              events.emplace_back(Event{Number(child.Get("time")), child.Get("call")}).time);
        } else {
            length = std::max(length, tracks.emplace_back(child, root).Length());
        }
    }
    if (const std::string* stated = element.Find("length")) length = Number(*stated);
    if (loop) {
        for (const Track& track : tracks) track.AddKeyMoments(keyMoments, length);
    }
}

}  // namespace engine
