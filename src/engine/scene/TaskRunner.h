#pragma once

#include <list>

#include "engine/scene/Component.h"

namespace engine {

// The started tasks of all components.
class TaskRunner {
public:
    void Start(Component& owner, Task task);
    // Goes on with the tasks whose wait is over, of one of the two kinds.
    void Resume(bool endOfFrame);
    void Clear() { tasks.clear(); }

private:
    struct Running {
        Ref<Component> owner;
        int generation;
        Task task;
        Task::Pause pause;

        bool IsOver() const;
    };
    static void Step(Running& running);

    std::list<Running> tasks;
};

}  // namespace engine
