#pragma once

#include "engine/anim/Animator.h"

namespace Kestrel {

// Questions about animators.
class AniUtils {
public:
    // True until the current clip has run through once.
    static bool IsAnimatorIsPlaying(const engine::Animator* animator) {
        return animator->NormalizedTime() < 1;
    }
};

}  // namespace Kestrel
