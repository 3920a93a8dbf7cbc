#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "playtest/driver/Script.h"

// Plays the game at random. All that it does goes through playtest's commands, so that its record replays it.
class Shaker {
public:
    Shaker(Driver& gameDriver, uint32_t seed, bool toleratesErrors)
        : script(gameDriver), dice(seed), tolerant(toleratesErrors) {}

    // Carries out one command, and throws if the game is the worse for it.
    void Play(const std::string& command);
    // One tap, drag, piece of typing, wait or restart.
    void Act();
    // Heads for the home screen as a lost player would, and throws if it cannot be reached.
    void GoHome();

    const std::vector<std::string>& Record() const { return record; }
    const std::set<std::string>& ScreensSeen() const { return screensSeen; }

private:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(dice); }
    bool Chance(int percent) { return Between(0, 99) < percent; }
    engine::Vec2 Anywhere();
    // Mostly on something that answers to a touch.
    engine::Vec2 Somewhere();
    void TapAt(engine::Vec2 point);
    void DragFrom(engine::Vec2 from);
    bool TryWayOut();
    void Check();
    std::optional<std::map<std::string, std::string>> Progress();

    Script script;
    std::mt19937 dice;
    bool tolerant;
    std::vector<std::string> record;
    std::set<std::string> screensSeen;
    // Taken as a restart begins, while the player is still in the game.
    std::optional<std::map<std::string, std::string>> beforeRestart;
    engine::DrawList drawList;
};
