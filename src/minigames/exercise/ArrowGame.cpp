/*
 * Runs the exercise by the seconds handed to Advance: a countdown, then rounds of arrows with
 * pauses between them, until the time is used up. An empty curTitleList means a pause. Presses and
 * automatic answers both end in HandleResult, and the listener hears of each step.
 */
#include "minigames/exercise/ArrowGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float autoInterval = 0.5f;

// The + 1 lets `max` itself be drawn.
int RandomUpTo(int min, int max) { return Random::Range(min, max + 1); }

}  // namespace

// The listener is held by reference and must outlive the game.
ArrowGame::ArrowGame(const Rules& gameRules, bool automatic, Listener& gameListener)
    : rules(gameRules), listener(gameListener), autoFlag(automatic), curGameTime(gameRules.gameTotalTime) {}

void ArrowGame::Advance(float seconds) {
    if (IsCountingDown()) {
        CountDown(seconds);
    } else if (IsPlaying()) {
        Play(seconds);
    }
}

void ArrowGame::Press(Direction direction) {
    if (!IsPlaying()) return Log::Info("游戏未开始");
    if (autoFlag) return Log::Info("自动锻炼中");
    if (curTitleList.empty()) return Log::Info("刷新题目间隔中");
    HandleResult(direction);
}

void ArrowGame::CountDown(float seconds) {
    curPrepareNum -= seconds;
    if (curPrepareNum > 1) return;
    phase = Phase::Playing;
    listener.StartGame();
    DealRound();
}

void ArrowGame::Play(float seconds) {
    // Stopping at exactly 0 makes the comparison below reliable and keeps TimeShare from going
    // negative.
    curGameTime = std::max(curGameTime - seconds, 0.f);
    if (curGameTime == 0) {
        phase = Phase::Over;
        Log::Info("游戏结束");
        return listener.GameEnd();
    }
    if (curTitleList.empty()) {
        curTime += seconds;
        if (curTime < static_cast<float>(rules.gameInterval)) return;
        curTime = 0;
        DealRound();
    }
    if (!autoFlag) return;
    curAutoTime += seconds;
    if (curAutoTime < autoInterval) return;
    curAutoTime = 0;
    Log::Info("成功");
    // The list cannot be empty here, provided that minArrows is at least 1: a pause has either
    // returned above or just dealt a round.
    HandleResult(curTitleList.front());
}

void ArrowGame::DealRound() {
    Log::Info("刷新题目");
    curClickTime = 0;
    curTitleList.resize(static_cast<size_t>(RandomUpTo(rules.minArrows, rules.maxArrows)));
    for (Direction& arrow : curTitleList) {
        arrow = static_cast<Direction>(
            RandomUpTo(static_cast<int>(Direction::Up), static_cast<int>(Direction::Left)));
    }
    listener.RefreshQuestion(curTitleList);
}

// Needs a waiting arrow, which is used up whether the answer is right or wrong. Right, right,
// wrong, right gives a rightCount of 3 and a maxCombo of 2, so a score of 5.
void ArrowGame::HandleResult(Direction pressed) {
    const bool right = pressed == curTitleList.front();
    curTitleList.pop_front();
    Log::Info("{}", right ? "正确" : "错误");
    rightCount += right;
    curCombo = right ? curCombo + 1 : 0;
    maxCombo = std::max(maxCombo, curCombo);
    listener.OnAnswered(++curClickTime, right);
}
