#include "engine/scene/TaskRunner.h"

#include "engine/core/Log.h"

namespace engine {

bool TaskRunner::Running::IsOver() const {
    return !owner || owner->taskGeneration != generation || task.handle.done();
}

void TaskRunner::Start(Component& owner, Task task) {
    Running& running = tasks.emplace_back(Running{&owner, owner.taskGeneration, std::move(task)});
    running.task.handle.promise().pause = &running.pause;
    running.pause.at = running.task.handle;
    Step(running);
}

// A task that was stopped is freed only here, never while it is running: it may well have stopped itself.
void TaskRunner::Resume(bool endOfFrame) {
    auto running = tasks.begin();
    for (size_t left = tasks.size(); left > 0; --left, ++running) {
        if (running->IsOver() || running->pause.endOfFrame != endOfFrame) continue;
        bool due = true;
        Log::Guard([&] { due = running->pause.until(); });
        if (due) Step(*running);
    }
    tasks.remove_if([](const Running& task) { return task.IsOver(); });
}

void TaskRunner::Step(Running& running) {
    running.pause.at.resume();
    if (running.task.handle.done()) Log::Guard([&] { running.task.await_resume(); });
}

}  // namespace engine
