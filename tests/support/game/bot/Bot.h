#pragma once

#include <vector>

#include "support/game/bot/Errands.h"

// A sensible player, who is given nothing and never watches a video: follows the guide's hand, and from then
// on comes once a day and spends the day's energy on whatever leads to the next step of the main line.
class Bot {
public:
    // A player who needs more visits than this is stuck.
    static constexpr int kMostDays = 20;

    // What one visit came to.
    struct Visit {
        float minutes = 0;
        // Into the visit, when an exercise first could not be paid for.
        std::optional<float> minutesOfEnergy;
        int exercises = 0;
        int battlesLost = 0;
        int progress = 0;
    };

    // A keen player aims the cards, lays the large parts and does a few exercises by hand. An idle one leaves
    // all that it can to the automatic buttons.
    enum class Temper { Keen, Idle };

    explicit Bot(Driver& driver, Temper temper = Temper::Keen)
        : errands(driver), game(driver), isKeen(temper == Temper::Keen) {}

    // From the title screen, until nothing is left to do today. It ends on the home screen.
    Visit PlayVisit();
    // Quits, and starts the game again at the same hour of the next day.
    void Sleep();
    static bool HasFinished();

    // Follows the hand until the guide is at that step or past it, and otherwise does the obvious thing on
    // the screen in front. `interfere` comes first each time, and tells whether it has acted.
    void FollowGuide(int step, const std::function<bool()>& interfere = {});

    Errands errands;
    // Each tap on the guide's hand, as the guide's step and the name of what was marked.
    std::vector<std::string> followed;
    // The taps with which the player had to go on in the guide without a hand to follow, in the same form.
    std::vector<std::string> unprompted;

private:
    void TakeGuidedStep();
    void GoOnUnprompted();

    bool Advance();
    bool Train();
    bool Relax();
    void Write();
    void Study();
    float Minutes() const;

    Driver& game;
    bool isKeen;
    Visit visit;
    int64_t arrivedMs = 0;
};
