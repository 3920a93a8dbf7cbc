#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class Node;
class Text;

// Motions and actions, one after another:
//
//     Tween::Sequence(this).Wait(0.2f).Scale(part, 1.4f, 0.3f).Using(Ease::OutBack).With().Fade(part, 0,
//     0.3f).Then(...);
//
// A sequence starts by itself and ends with its owner, though not when that is merely hidden. Each motion
// starts from wherever its target then is, and is passed over if the target is gone. A Tween is only a
// handle: dropping it changes nothing, and an empty or finished one ignores every call.
class Tween {
public:
    Tween() = default;
    static Tween Sequence(const Object* owner);

    Tween& Wait(float seconds);
    // The next step starts together with the one before.
    Tween& With();
    // The curve of the step before. It is OutQuad unless this says otherwise.
    Tween& Using(Ease ease);
    Tween& Then(Action action);
    // Runs when the whole sequence ends, even when CompleteAll ends it.
    Tween& OnComplete(Action action);
    Tween& Loop();

    // To an anchored position.
    Tween& Move(Node* node, Vec2 to, float seconds);
    Tween& MoveX(Node* node, float to, float seconds);
    Tween& MoveY(Node* node, float to, float seconds);
    Tween& MoveBy(Node* node, Vec2 distance, float seconds);
    Tween& MoveLocal(Node* node, Vec2 to, float seconds);
    Tween& MoveLocalX(Node* node, float to, float seconds);
    Tween& MoveLocalY(Node* node, float to, float seconds);
    Tween& MoveWorld(Node* node, Vec2 to, float seconds);
    Tween& Scale(Node* node, Vec2 to, float seconds);
    Tween& Scale(Node* node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
    Tween& Resize(Node* node, Vec2 to, float seconds);
    Tween& Rotate(Node* node, float degrees, float seconds);
    // A node with all below it, or one graphic's colour.
    Tween& Fade(Node* node, float alpha, float seconds);
    Tween& Fade(Graphic* graphic, float alpha, float seconds);
    // Jolts `vibrato` times a second, dying away, and leaves the node where it was.
    Tween& Shake(Node* node, float seconds, float strength, int vibrato = 20);
    // Reveals the line at an even pace, without breaking its tags.
    Tween& Type(Text* text, std::string line, float seconds);
    Tween& Value(float from, float to, float seconds, std::function<void(float)> apply);

    bool IsPlaying() const;
    // Jumps to the end, running the actions on the way.
    void Complete();
    // Stops where it is.
    void Kill();
    static void Kill(const Object* owner);
    // Every sequence that does not loop jumps to its end, passing over its Then actions.
    static void CompleteAll();

private:
    friend class Scene;
    struct State;
    struct Playing;

    static void UpdateAll();
    Tween& Add(float seconds, std::function<void(float)> apply, bool isAction = false);
    template <class Target, class Get, class Set, class Amount>
    Tween& To(Target* target, Get get, Set set, Amount to, float seconds);

    std::weak_ptr<State> state;
};

}  // namespace engine
