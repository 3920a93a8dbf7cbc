#pragma once

#include <deque>

#include "story/script/StoryRecords.h"

// The steps of a story that are yet to be played, and the place to come back to.
class StepQueue {
public:
    StepQueue() = default;
    explicit StepQueue(const Def::Steps& rootSteps) : main(rootSteps.begin(), rootSteps.end()) {}

    // The step that Take would give; null at the story's end.
    Def::StepPtr Peek() const;
    Def::StepPtr Take();
    // Puts the steps, in their order, before everything else.
    void EnterBranch(const Def::Steps& steps) { branch.insert(branch.begin(), steps.begin(), steps.end()); }

    // The last step taken from the main sequence. Inside a branch that is the one that led there: the branch
    // step's own id would skip every root step below it.
    std::optional<int> ResumeId() const { return resumeId; }

private:
    std::deque<Def::StepPtr> main, branch;
    std::optional<int> resumeId;
};
