#pragma once

#include "support/game/bot/Hands.h"

// How each thing in the game is done, with taps and drags alone. Whether it is worth doing is for the Bot to
// say. They read the game's state to know where to tap, and never change it.
class Errands {
public:
    explicit Errands(Driver& driver) : hands(driver), game(driver) {}

    static int Amount(int itemId);
    // The highest finished step of the main line.
    static int Progress();

    // From the title screen into the game, giving consent if it is asked for.
    void Start();

    // --- On the screen in front, up to its end

    // Reads at an ordinary speed, takes the first of any choices, and accepts a name.
    void ReadStory();
    // From the entry dialog into the battle, with the recommended works.
    void EnterBattle();
    // Until the battle is won or lost, leaving its result in front.
    void Fight(bool byHand);
    void AnswerArrows();

    // --- From the home screen and back to it

    // The step after the highest finished one, from its place on the map.
    void PlayNextStep(bool byHand);
    // Fights a won battle again, as a run.
    void Replay(int step, int times);
    // From the home screen to the chapter list, and taps the step there.
    void PickFromChapters(int step);
    void Exercise(int sportId, bool byHand);
    void Eat(int foodId);
    // Spends one material after another on the talent that `choose` gives, while there are coins for it.
    void Study(const std::function<int()>& choose);
    void TakeGift();
    // Up to that many purchases of the first good that gives the item. False when not even one can be made.
    bool Buy(int itemId, int times = 1);
    void ClaimTasks();
    // Until the steps run out, having bought more that many times.
    void Dig(int refills);
    // Completes as many shapes as the parts allow. By hand, the large parts go first and the rest fill gaps.
    void Create(bool byHand);
    // Answers every chat that waits, and likes the newest post.
    void UsePhone();

    Hands hands;

private:
    void SetAutomaticBattle(bool automatic);
    // False when no part larger than one cell fits.
    bool LayLargestPart();
    void Chat();

    Driver& game;
};
