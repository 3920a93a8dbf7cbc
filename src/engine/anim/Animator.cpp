#include "engine/anim/Animator.h"

#include "engine/anim/Decorations.h"
#include "engine/assets/Binder.h"
#include "engine/assets/Element.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {

struct Animators {
    std::vector<Ref<Animator>> all;
};

}  // namespace

ENGINE_COMPONENT(Animator);

void Animator::Bind(Binder& bind) {
    for (const Element& child : bind.Source().children) {
        try {
            if (child.tag == "Clip") clips.emplace_back(child, *GetNode());
        } catch (const std::exception& error) {
            bind.Complain(fmt::format("in the clip \"{}\", {}", child.Get("name"), error.what()));
        }
    }
}

void Animator::OnCreate() { Registry::Get<Animators>().all.emplace_back(this); }

void Animator::OnEnable() {
    const auto automatic = std::ranges::find(clips, true, &Clip::playsWhenShown);
    if (pending < 0 && automatic != clips.end()) pending = static_cast<int>(automatic - clips.begin());
    if (pending >= 0) Begin(pending);
}

void Animator::UpdateAll() {
    auto& all = Registry::Get<Animators>().all;
    std::erase(all, nullptr);
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Animator& animator = *all[i];
        if (animator.current < 0) continue;
        const float seconds =
            animator.clips[animator.current].loop ? Decorations::DeltaTime() : Clock::DeltaTime();
        if (seconds > 0 || animator.time == 0) Log::Guard([&] { animator.Advance(seconds); });
        // What it plays now, which an event may have changed.
        if (animator.current >= 0 && animator.clips[animator.current].loop) {
            const Clip& clip = animator.clips[animator.current];
            Decorations::Loops(clip.keyMoments, animator.time, clip.length);
        }
    }
}

int Animator::IndexOf(std::string_view state) const {
    const auto clip = std::ranges::find(clips, state, &Clip::name);
    return clip == clips.end() ? -1 : static_cast<int>(clip - clips.begin());
}

void Animator::Play(std::string_view state) {
    if (!HasState(state)) Log::Error("{} has no clip \"{}\"", GetNode()->Path(), state);
    SetTrigger(state);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasState(trigger)) return;
    pending = IndexOf(trigger);
    if (IsRunning()) Begin(pending);
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (pending == IndexOf(trigger)) pending = -1;
}

float Animator::NormalizedTime() const {
    return current < 0 || clips[current].length <= 0 ? 1 : time / clips[current].length;
}

void Animator::AddEvent(std::string_view clip, float at, std::string message) {
    if (!HasState(clip)) Fail("{} has no clip \"{}\"", GetNode()->Path(), clip);
    clips[IndexOf(clip)].events.push_back({at, std::move(message)});
}

void Animator::Begin(int index) {
    Stop();
    current = index;
    pending = -1;
    time = 0;
    const int thisTurn = turn;
    for (Track& track : clips[index].tracks) track.Begin();
    for (Track& track : clips[index].tracks) {
        if (turn == thisTurn) track.Apply(0);
    }
}

void Animator::Stop() { Halt(false); }

void Animator::Halt(bool hiding) {
    ++turn;
    if (current < 0) return;
    for (Track& track : clips[std::exchange(current, -1)].tracks) track.Restore(hiding);
}

void Animator::Advance(float seconds) {
    Clip& clip = clips[current];
    const bool wraps = clip.loop && clip.length > 0;
    const bool first = time == 0;
    const float from = wraps ? std::fmod(time, clip.length) : time, to = from + seconds;
    time += seconds;
    if (!first && from >= clip.length) return;

    const int thisTurn = turn;
    for (Track& track : clip.tracks) {
        if (turn == thisTurn) track.Apply(wraps ? std::fmod(to, clip.length) : std::min(to, clip.length));
    }
    for (size_t i = 0; i < clip.events.size() && turn == thisTurn; ++i) {
        const float at = clip.events[i].time;
        const bool passed = ((first || at > from) && at <= to) || (wraps && at + clip.length <= to);
        if (passed) GetNode()->SendMessage(std::string(clip.events[i].message));
    }
    if (!wraps && to >= clip.length && turn == thisTurn) Finish(clip.then);
}

void Animator::Finish(const std::string& then) {
    if (then == "hide") {
        GetNode()->SetActive(false);
    } else if (then == "destroy") {
        GetNode()->Destroy();
    } else if (!then.empty()) {
        Play(then);
    }
}

}  // namespace engine
