#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one of its node's clips at a time. A clip that has run out holds its last pose; hiding the node stops
// it and puts back what it changed, all but the hiding itself when the clip did that.
class Animator : public Component {
public:
    // From the start, even if it is playing. On a hidden node it starts when that is shown.
    void Play(std::string_view state);
    // Puts back what the clip has changed.
    void Stop();
    // A trigger leads to the state of its name, if there is one.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    bool HasState(std::string_view state) const { return IndexOf(state) >= 0; }
    // Empty when nothing has been played.
    std::string CurrentState() const { return current < 0 ? "" : clips[current].name; }
    // 1 at the end of the clip, and counting on. 1 when nothing has been played.
    float NormalizedTime() const;

    const std::vector<Clip>& Clips() const { return clips; }
    // See Component::Expose for where the message goes.
    void AddEvent(std::string_view clip, float time, std::string message);

protected:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Halt(true); }

private:
    friend class Scene;

    static void UpdateAll();
    int IndexOf(std::string_view state) const;
    void Begin(int index);
    void Halt(bool hiding);
    void Advance(float seconds);
    void Finish(const std::string& then);

    std::vector<Clip> clips;
    int current = -1;
    int pending = -1;
    // Counts starts and stops, so that Advance can tell when an event's handler has changed the state.
    int turn = 0;
    float time = 0;
};

}  // namespace engine
