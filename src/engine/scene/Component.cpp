/*
 * Turns a component's flags and its node's visibility into one running state, which Refresh
 * compares with the last before it calls OnEnable or OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::StartTask(Task task) { Registry::Get<Scene>().tasks.Start(*this, std::move(task)); }

void Component::DestroyComponent() {
    // A second call ends here, so the component is queued for destruction once.
    if (std::exchange(destroyed, true)) return;
    StopTasks();
    Refresh();
    Registry::Get<Scene>().destroyedComponents.emplace_back(this);
}

void Component::Expose(std::string name, Action action) {
    node->messages.push_back({std::move(name), this, std::move(action)});
}

void Component::Create() {
    Log::Guard([this] { OnCreate(); });
    // Set after OnCreate, so a SetEnabled inside it cannot start the component early.
    created = true;
}

void Component::Refresh() {
    const bool wanted = created && enabled && !destroyed && node->IsShown();
    if (wanted == running) return;
    // Set before the callback, so a Refresh from within it sees the new state.
    running = wanted;
    if (running) {
        auto& scene = Registry::Get<Scene>();
        if (!started) scene.unstarted.emplace_back(this);
        if (!std::exchange(scheduled, true)) scene.scheduled.emplace_back(this);
    }
    Log::Guard([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
