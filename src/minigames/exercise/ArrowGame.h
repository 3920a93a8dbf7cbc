#pragma once

#include <deque>

// The codes index the arrows' pictures and buttons, from 1.
enum class Direction { Up = 1, Right, Down, Left };

// The rules of an exercise in play: a countdown, then rounds of arrows to answer until the time is up.
class ArrowGame {
public:
    struct Rules {
        float gameTotalTime = 0;
        int gameInterval = 0;  // seconds between rounds
        int minArrows = 1, maxArrows = 1;
    };

    class Listener {
    public:
        virtual void StartGame() = 0;
        virtual void RefreshQuestion(const std::deque<Direction>& round) = 0;
        // `arrow` counts from 1 within the round.
        virtual void OnAnswered(int arrow, bool right) = 0;
        virtual void GameEnd() = 0;

    protected:
        ~Listener() = default;
    };

    ArrowGame(const Rules& rules, bool automatic, Listener& listener);

    void Advance(float seconds);
    // Refused, with a console line, unless an arrow is waiting for the player.
    void Press(Direction direction);
    void SetAutomatic(bool automatic) { autoFlag = automatic; }

    bool IsAutomatic() const { return autoFlag; }
    bool IsCountingDown() const { return phase == Phase::Countdown; }
    bool IsPlaying() const { return phase == Phase::Playing; }
    bool IsOver() const { return phase == Phase::Over; }
    int CountdownDigit() const { return static_cast<int>(curPrepareNum); }
    // From 1 down to 0.
    float TimeShare() const { return curGameTime / rules.gameTotalTime; }
    const std::deque<Direction>& Pending() const { return curTitleList; }
    int Combo() const { return curCombo; }
    int MaxCombo() const { return maxCombo; }
    int RightCount() const { return rightCount; }
    int Score() const { return rightCount + maxCombo; }

private:
    enum class Phase { Countdown, Playing, Over };

    void CountDown(float seconds);
    void Play(float seconds);
    void DealRound();
    void HandleResult(Direction pressed);

    Rules rules;
    Listener& listener;
    bool autoFlag;
    Phase phase = Phase::Countdown;
    float curPrepareNum = 4;  // the game starts at 1, so that 3, 2 and 1 each show for a second
    float curGameTime;
    float curTime = 0;      // since the last round was finished
    float curAutoTime = 0;  // since the last automatic answer
    std::deque<Direction> curTitleList;
    int curClickTime = 0;  // arrows answered in this round
    int rightCount = 0, maxCombo = 0, curCombo = 0;
};
