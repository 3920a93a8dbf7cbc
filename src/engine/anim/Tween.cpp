/*
 * Plays sequences of timed steps. The building calls append steps to a shared State through Add,
 * and UpdateAll moves each State on by the frame's time, applies the steps that have been reached
 * and then drops the sequences that are over. The list in Playing owns the States while a Tween
 * holds only a weak pointer, so a handle goes empty once its sequence is dropped. Changes to a
 * node are mostly built by To, which blends from a starting value to a goal.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {

struct Tween::State {
    struct Step {
        float start, seconds;
        // Is given the eased progress, and always ends on 1.
        std::function<void(float)> apply;
        // Set for Then steps, which CompleteAll marks as done without calling.
        bool isAction;
        Ease ease = Ease::OutQuad;
        bool done = false;
    };

    Ref<const Object> owner;
    // A deque, as an action may add steps while it is being called.
    std::deque<Step> steps;
    Action onComplete;
    float length = 0, time = 0;
    bool joinNext = false, loops = false, over = false;

    // A destroyed node ends the sequence even while the object itself still exists, whether the
    // owner is that node or a component on it.
    bool IsOver() const {
        const auto* component = dynamic_cast<const Component*>(owner.Get());
        const Node* node = component ? component->GetNode() : dynamic_cast<const Node*>(owner.Get());
        return over || owner.Expired() || (node && node->IsDestroyed());
    }

    // Steps run in the order they were added, and the size is read anew each time round, so a step
    // that an action adds can still run in this call.
    void Advance(float to, bool runActions) {
        time = to;
        for (size_t i = 0; i < steps.size() && !IsOver(); ++i) {
            Step& step = steps[i];
            if (step.done || time < step.start) continue;
            // Marked before the call, so an action that calls Complete on its own sequence is not
            // run twice. A step of 0 seconds is done as soon as it is reached, which keeps the
            // division below from meeting a zero.
            step.done = time >= step.start + step.seconds;
            if (!step.apply || (step.isAction && !runActions)) continue;
            Log::Guard(
                [&] { step.apply(step.done ? 1 : Eased(step.ease, (time - step.start) / step.seconds)); });
        }
        if (time < length || IsOver()) return;
        if (loops) {
            // Carries the surplus into the next turn: at 2.1 seconds of a 2 second loop, the time
            // becomes 0.1.
            time = length > 0 ? std::fmod(time, length) : 0;
            for (Step& step : steps) step.done = false;
            return;
        }
        // Set before the callback, so a Complete call from inside it finds the sequence over and
        // does not run it again.
        over = true;
        if (onComplete) Log::Guard(onComplete);
    }
};

struct Tween::Playing {
    std::vector<std::shared_ptr<State>> all;
};

Tween Tween::Sequence(const Object* owner) {
    Tween tween;
    tween.state = Registry::Get<Playing>().all.emplace_back(std::make_shared<State>(State{owner}));
    return tween;
}

void Tween::UpdateAll() {
    auto& all = Registry::Get<Playing>().all;
    // The count is taken beforehand, so a sequence begun by an action first moves in the next
    // frame. Indexing still holds if that makes the vector grow.
    for (size_t i = 0, count = all.size(); i < count; ++i)
        all[i]->Advance(all[i]->time + Clock::DeltaTime(), true);
    std::erase_if(all, [](const auto& state) { return state->IsOver(); });
}

Tween& Tween::Add(float seconds, std::function<void(float)> apply, bool isAction) {
    if (const auto s = state.lock()) {
        // A joined step shares the start of the step before, others start at the end of the
        // longest so far. After Wait(0.2) and a 0.3 second step, the length is 0.5; a joined step
        // of 0.1 starts at 0.2, and the next one at 0.5.
        const bool joined = std::exchange(s->joinNext, false) && !s->steps.empty();
        const float start = joined ? s->steps.back().start : s->length;
        s->steps.push_back({start, std::max(seconds, 0.0f), std::move(apply), isAction});
        s->length = std::max(s->length, start + seconds);
    }
    return *this;
}

template <class Target, class Get, class Set, class Amount>
Tween& Tween::To(Target* target, Get get, Set set, Amount to, float seconds) {
    return Add(seconds, [=, held = Ref(target), from = std::optional<Amount>()](float t) mutable {
        if (!held) return;
        // Read on the first call and then kept, so every turn of a loop starts from the same
        // value.
        if (!from) from = std::invoke(get, *held);
        std::invoke(set, *held, t == 1 ? to : Lerp(*from, to, t));
    });
}

Tween& Tween::Wait(float seconds) { return Add(seconds, nullptr); }

Tween& Tween::With() {
    if (const auto s = state.lock()) s->joinNext = true;
    return *this;
}

Tween& Tween::Using(Ease ease) {
    if (const auto s = state.lock(); s && !s->steps.empty()) s->steps.back().ease = ease;
    return *this;
}

Tween& Tween::Then(Action action) {
    // Takes no time, so after With it runs as the step before starts, not when that ends.
    return Add(
        0, [action = std::move(action)](float) { action(); }, true);
}

Tween& Tween::OnComplete(Action action) {
    if (const auto s = state.lock()) s->onComplete = std::move(action);
    return *this;
}

Tween& Tween::Loop() {
    if (const auto s = state.lock()) s->loops = true;
    return *this;
}

Tween& Tween::Move(Node* node, Vec2 to, float seconds) {
    return To(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween& Tween::MoveX(Node* node, float to, float seconds) {
    return To(
        node, [](Node& n) { return n.AnchoredPosition().x; }, &Node::SetAnchoredX, to, seconds);
}

Tween& Tween::MoveY(Node* node, float to, float seconds) {
    return To(
        node, [](Node& n) { return n.AnchoredPosition().y; }, &Node::SetAnchoredY, to, seconds);
}

Tween& Tween::MoveBy(Node* node, Vec2 distance, float seconds) {
    // Adds only what has been covered since the last call, so other motions of the node are kept.
    // Clearing `moved` at the end lets each turn of a loop go a further `distance`.
    return Add(seconds, [distance, held = Ref(node), moved = Vec2{}](float t) mutable {
        if (held) held->SetAnchoredPosition(held->AnchoredPosition() + distance * t - moved);
        moved = t == 1 ? Vec2{} : distance * t;
    });
}

Tween& Tween::MoveLocal(Node* node, Vec2 to, float seconds) {
    return To(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween& Tween::MoveLocalX(Node* node, float to, float seconds) {
    return To(
        node, [](Node& n) { return n.LocalPosition().x; }, &Node::SetLocalX, to, seconds);
}

Tween& Tween::MoveLocalY(Node* node, float to, float seconds) {
    return To(
        node, [](Node& n) { return n.LocalPosition().y; }, &Node::SetLocalY, to, seconds);
}

Tween& Tween::MoveWorld(Node* node, Vec2 to, float seconds) {
    return To(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween& Tween::Scale(Node* node, Vec2 to, float seconds) {
    return To(
        node, &Node::Scale, [](Node& n, Vec2 scale) { n.SetScale(scale); }, to, seconds);
}

Tween& Tween::Resize(Node* node, Vec2 to, float seconds) {
    return To(node, &Node::Size, &Node::SetSize, to, seconds);
}

Tween& Tween::Rotate(Node* node, float degrees, float seconds) {
    return To(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween& Tween::Fade(Node* node, float alpha, float seconds) {
    return To(node, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

Tween& Tween::Fade(Graphic* graphic, float alpha, float seconds) {
    return To(
        graphic, [](Graphic& g) { return g.GetColor().a; }, &Graphic::SetAlpha, alpha, seconds);
}

Tween& Tween::Shake(Node* node, float seconds, float strength, int vibrato) {
    return Add(seconds,
               [=, held = Ref(node), jolt = Vec2{}](float t) mutable {
                   // Half a wave for each jolt. The second sine runs at another pace, so the node
                   // does not swing along one line.
                   const float phase = t * seconds * static_cast<float>(vibrato) * 180 * kRadiansPerDegree;
                   // Takes the last jolt off before adding the new one; as the strength falls to 0
                   // at t 1, nothing of the shaking remains.
                   const Vec2 before = std::exchange(
                       jolt, Vec2{std::sin(phase), std::sin(phase * 0.7f + 2)} * strength * (1 - t));
                   if (held) held->SetAnchoredPosition(held->AnchoredPosition() - before + jolt);
               })
        .Using(Ease::Linear);
}

Tween& Tween::Type(Text* text, std::string line, float seconds) {
    return Add(seconds,
               [held = Ref(text), line = std::move(line)](float t) {
                   if (!held) return;
                   held->SetText(line);
                   // Rounds up: of 10 characters, 3 show at t 0.25.
                   if (t < 1)
                       held->SetVisibleCharacters(
                           static_cast<int>(std::ceil(t * static_cast<float>(held->CharacterCount()))));
               })
        .Using(Ease::Linear);
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
    return Add(seconds, [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
}

bool Tween::IsPlaying() const {
    const auto s = state.lock();
    return s && !s->IsOver();
}

void Tween::Complete() {
    const auto s = state.lock();
    if (!s) return;
    // Cleared first, or Advance would rewind instead of ending.
    s->loops = false;
    s->Advance(s->length, true);
}

void Tween::Kill() {
    // Only marks it: OnComplete is not run, and the next UpdateAll drops it.
    if (const auto s = state.lock()) s->over = true;
}

void Tween::Kill(const Object* owner) {
    for (const auto& s : Registry::Get<Playing>().all) s->over |= s->owner.Get() == owner;
}

void Tween::CompleteAll() {
    // Walks a copy, as an OnComplete action may begin sequences, which adds to the list; those are
    // not completed here.
    for (const auto& s : std::vector(Registry::Get<Playing>().all)) {
        if (!s->loops) s->Advance(s->length, false);
    }
}

}  // namespace engine
