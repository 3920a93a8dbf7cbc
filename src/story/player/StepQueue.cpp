/*
 * Gives out branch steps before main ones, and moves the resume id on only for a main step.
 */
#include "story/player/StepQueue.h"

Def::StepPtr StepQueue::Peek() const {
    if (!branch.empty()) return branch.front();
    return main.empty() ? nullptr : main.front();
}

Def::StepPtr StepQueue::Take() {
    Def::StepPtr step = Peek();
    if (!branch.empty()) {
        branch.pop_front();
    } else if (step) {
        main.pop_front();
        resumeId = step->id;
    }
    return step;
}
