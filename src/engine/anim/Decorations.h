#pragma once

namespace engine {

// The pace of looping decorations: clips that loop, streams of particles, a model's idle motion. Each of
// their moves has the window drawn again, which costs far more than the move is worth while nobody is looking
// on. So they move every frame while the player is at it, and once they are left alone, a few times a second,
// each time by all the time gathered since. Motion that answers the player does not go by this pace.
//
// How often they step at rest follows what a step costs to draw: up to six times a second for small ones,
// down to once a second for a figure that fills much of the screen.
class Decorations {
public:
    // How far they move in this frame, in seconds; 0 in a frame between steps.
    static float DeltaTime();
    // Whether they step every frame, as they do for a while after the player's last touch or key.
    static bool Lively();
    // What drawing their last step took of the processor, in seconds of all its threads.
    static void StepCost(double seconds);

private:
    friend class Scene;

    // Once a frame, before anything moves.
    void Advance(float seconds, bool touched);

    double sinceTouched = 0;
    float gathered = 0;
    float delta = 0;
    float restStep = 0;
};

}  // namespace engine
