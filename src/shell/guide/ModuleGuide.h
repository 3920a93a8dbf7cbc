#pragma once

#include <optional>

#include "framework/core/ModuleBase.h"

namespace engine {
class Node;
}

// The steps of the new-player guide. They are plain numbers too, since screens count and compare them.
namespace NewGuideType {
enum Step { story1 = 1, story2, goback, story3, story4, story5, goback7, inspire, creation, end };
}

// Keeps the guide's step for the device, and shows the overlay for the screens that drive the guide.
class ModuleGuide : public Kestrel::ModuleBase {
public:
    int CurStep() const;
    void SetCurStep(int step);
    bool IsInGuid() const { return CurStep() < NewGuideType::end; }
    // Raises the step, and never lowers it.
    void EnterStep(int guideType);
    bool IsInStep(int guideType) const { return CurStep() == guideType; }

    // Points at the target and lets touches reach nothing else, once the queued popups have closed.
    void EnterGuide(engine::Node* target);
    void CloseGuide();

    // Opens the first screen of the game: the first main line for a new player, or else the home.
    void EnterGuide();

private:
    static int StepAfterMainline(int mainline);
    void PlayFirstMainline();

    // What the step was told to be, while none can be read.
    mutable std::optional<int> toldStep;
};
