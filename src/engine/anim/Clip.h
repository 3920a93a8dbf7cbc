#pragma once

#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
struct Element;

// One property of one node over time.
class Track {
public:
    // Throws on a target, property or key that will not do.
    Track(const Element& element, Node& root);

    float Length() const { return keys.back().time; }
    // See Decorations::AddKeyMoments, for a clip that loops every `length` seconds.
    void AddKeyMoments(std::vector<float>& moments, float length) const;
    // Notes the property's value, for Restore to put back.
    void Begin();
    void Apply(float time);
    // With `hiding`, a track that has hidden the animator's own node, or a node around it, leaves it hidden:
    // that is why the animator stops, and showing it again would start the clip over without end.
    void Restore(bool hiding = false);

    struct Property;

private:
    struct Key {
        float time, value;
    };

    float ValueAt(float time) const;
    void Write(float value);

    Ref<Node> target;
    // The target is the animator's node or holds it.
    bool holdsAnimator = false;
    const Property* property = nullptr;
    Ease ease = Ease::InOutSine;
    std::vector<Key> keys;
    // For the property "sprite", whose keys count into this.
    std::vector<SpritePtr> sprites;
    SpritePtr restSprite;
    float rest = 0;
    std::optional<float> written;
};

// A named animation, written in a template.
struct Clip {
    struct Event {
        float time;
        std::string message;
    };

    Clip(const Element& element, Node& root);

    std::string name;
    float length = 0;
    bool loop = false;
    bool playsWhenShown = false;
    std::string then;
    std::vector<Track> tracks;
    std::vector<Event> events;
    // Of a turn of a clip that loops, in order.
    std::vector<float> keyMoments;
};

}  // namespace engine
