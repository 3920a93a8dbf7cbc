#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The pace of looping decorations: clips that loop, streams of particles, a model's idle motion. Each of
// their moves has the window drawn again, which costs far more than the move is worth while nobody is looking
// on. So they move every frame while the player is at it, and once they are left alone, as often as what a
// step costs allows within a small share of a core, each time by all the time gathered since: every frame
// where drawing is cheap, down to every two seconds for a figure that fills much of the screen. Motion that
// answers the player does not go by this pace.
//
// Sparse steps would skip over what lasts less than the time between them, such as a blink, so a loop says
// when its next key moment comes and the steps are placed on those moments: a step that is due waits for one
// that comes before the next, and a moment that has begun is seen to its end even if that runs the steps
// into debt, which the steps after pay off.
class Decorations {
public:
    // The share of a core that their steps at rest may take, with the loop's turns in between.
    static constexpr double kShareAtRest = 0.035;

    // How far they move in this frame, in seconds; 0 in a frame between steps.
    static float DeltaTime();
    // Whether they step every frame, as they do for a while after the player's last touch or key.
    static bool Lively();
    // What their last step at rest took of the processor, in seconds of all its threads, with all that was
    // done since the step before.
    static void StepCost(double seconds);
    // How long the loop may wait before they are due to step, in seconds; 0 when they step every frame.
    static float NextStepIn();

    // A looping decoration tells this once a frame, after it has moved: it is `time` into its run, and in
    // each turn of `length` seconds it has the key moments `moments`, in order.
    static void Loops(std::span<const float> moments, double time, float length);
    // Adds to `moments`, keeping them in order, the key moments in a turn of a loop of `length` seconds that
    // a curve through `points` (in order of time, a jump as two points at one time) gives: where a value that
    // departs from its neighbours for less than half a second is furthest off, and where it has come back. A
    // `stepped` curve holds each point's value until the next, and every value that it holds so briefly
    // counts, such as a picture in a run of pictures.
    static void AddKeyMoments(std::vector<float>& moments, std::span<const Vec2> points, float length,
                              bool stepped = false);

private:
    friend class Scene;

    // Once a frame, before anything moves.
    void Advance(float seconds, bool touched);

    double sinceTouched = 0;
    float gathered = 0;
    float delta = 0;
    float restStep = 0;
    // The steps at rest that the share allows now: each takes one, and it fills by one every restStep.
    float credit = 1;
    // How much more than was given the next key moment is away, and whether the last step was on one.
    float keyAhead = std::numeric_limits<float>::infinity();
    bool onKeyMoment = false;
};

}  // namespace engine
